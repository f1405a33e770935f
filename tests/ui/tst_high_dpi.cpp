// The window on a screen with two device pixels to each of its pixels: run with QT_SCALE_FACTOR=2.

#include "plot_internals.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/circuit_dlg.h"
#include "ui/pictures.h"
#include "ui/plot_view.h"
#include "ui/tick_slider.h"
#include "recording_owner.h"
#include "window_test_support.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

constexpr int kRatio = 2;
// Where the schematic and the logo lie in the window's own pixels at the base units 6 x 13.
const QPoint kSchematicAt(12, 78);
const QPoint kLogoAt(23, 340);

// Every device pixel (x, y) of the area at ptAt, in the window's own pixels, that is nDevice device
// pixels to each of sizeArea's, equals fnExpected(x / nDevice, y / nDevice).
void VerifyBlocks(const QImage& window, QPoint ptAt, QSize sizeArea, int nDevice,
                  const std::function<QRgb(int, int)>& fnExpected)
{
    for (int y = 0; y < sizeArea.height() * nDevice; ++y) {
        for (int x = 0; x < sizeArea.width() * nDevice; ++x) {
            const QRgb crWindow = window.pixel(ptAt.x() * kRatio + x, ptAt.y() * kRatio + y);
            const QRgb crExpected = fnExpected(x / nDevice, y / nDevice);
            if (crWindow != crExpected)
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) of the picture: %3, expected %4")
                                     .arg(x).arg(y).arg(crWindow, 8, 16).arg(crExpected, 8, 16)));
        }
    }
}

struct DialogFixture : ShownDialog {
    // The plot rectangle of the window equals the engine's composite, device pixel for pixel.
    void VerifyPlotInWindow() { QCOMPARE(PlotDifference(WindowPixels(dlg), kRatio, dlg.Plot().Composite()), QString()); }
};

// Lit pixels of one column of a layer.
[[nodiscard]] int LitInColumn(const raster::CSurface& layer, int x)
{
    int nLit = 0;
    for (int y = 0; y < layer.Height(); ++y)
        nLit += layer.At(x, y) != raster::kBlackPixel ? 1 : 0;
    return nLit;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void makesThePlotAtTheScreensResolution();
    void showsTheCompositeDevicePixelForPixel();
    void drawsLinesAsHeavyAsAtRatioOne();
    void drawsTheSchematicAndTheLogoForTheScreen();
    void drawsTheSwatchesAndTheIconForTheScreen();
    void drawsThePlotFrameByWholePixels();
    void putsTheCursorOnTheDeviceColumnUnderTheMouse();
};

void TestHighDpi::makesThePlotAtTheScreensResolution()
{
    DialogFixture fixture;
    QCOMPARE(fixture.dlg.devicePixelRatio(), qreal{kRatio});
    // The layout is the same in the window's own pixels.
    QCOMPARE(fixture.dlg.size(), QSize(629, 380));
    QCOMPARE(fixture.Item(IDC_PLOT_FRAME)->geometry(), QRect(110, 68, 377, 226));

    const CWaveformPlot& plot = fixture.dlg.Plot();
    QCOMPARE(plot.Width(), 742);
    QCOMPARE(plot.Height(), 440);
    QCOMPARE(plot.PenScale(), kRatio);
    QCOMPARE(PlotInternals::CenterY(plot), 220);
    QCOMPARE(plot.R(), 1.0);
    QCOMPARE(plot.FullScale(), 1.5);
}

void TestHighDpi::showsTheCompositeDevicePixelForPixel()
{
    DialogFixture fixture;
    fixture.VerifyPlotInWindow();
    // Each change is in the window before its handler returns.
    auto* pSlider = qobject_cast<CTickSlider*>(fixture.Item(IDC_SLIDER_R));
    pSlider->triggerAction(QAbstractSlider::SliderToMinimum);
    fixture.VerifyPlotInWindow();
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_I), Qt::LeftButton);
    fixture.VerifyPlotInWindow();
    QTest::mouseClick(fixture.Item(IDC_SHOW_VR), Qt::LeftButton);
    fixture.VerifyPlotInWindow();
    QTest::mouseClick(fixture.Item(IDC_SCALE_X10), Qt::LeftButton);
    QCOMPARE(fixture.dlg.Plot().FullScale(), 15.0);
    fixture.VerifyPlotInWindow();
}

void TestHighDpi::drawsLinesAsHeavyAsAtRatioOne()
{
    DialogFixture fixture;
    const CWaveformPlot& plot = fixture.dlg.Plot();

    // The axis lines are two device pixels wide, one pixel of the window.
    const raster::Pixel kTeal = raster::PixelFromColorref(0x00808000);
    for (int y = 0; y < plot.Height(); ++y) {
        QCOMPARE(PlotInternals::Background(plot).At(0, y), kTeal);
        QCOMPARE(PlotInternals::Background(plot).At(1, y), kTeal);
        QCOMPARE(PlotInternals::Background(plot).At(2, y), y == 220 || y == 221 ? kTeal : raster::kBlackPixel);
    }
    for (int x = 2; x < plot.Width(); ++x) {
        QCOMPARE(PlotInternals::Background(plot).At(x, 219), raster::kBlackPixel);
        QCOMPARE(PlotInternals::Background(plot).At(x, 220), kTeal);
        QCOMPARE(PlotInternals::Background(plot).At(x, 221), kTeal);
        QCOMPARE(PlotInternals::Background(plot).At(x, 222), raster::kBlackPixel);
    }

    // Where a trace runs flat, at the crest of V (in) a quarter period in, it is twice as many
    // device pixels tall as the same plot made at a ratio of 1 is pixels tall. The widened pen is a
    // square nib, so a column holds the rows of the line's pixels in the 2 x kRatio columns up to
    // it; the column is taken kRatio past the quarter period, where those all lie on the crest's
    // one row (at the quarter period itself the crest steps by a row within that reach, and the
    // column holds one row more, as on a sloping line).
    CRecordingOwner owner;
    CWaveformPlot atRatioOne;
    QCOMPARE(atRatioOne.Create(&owner, kPlotRect.width(), kPlotRect.height(), 1.0, 1.0, 1.0), TRUE);
    QCOMPARE(LitInColumn(PlotInternals::Layer(atRatioOne, waveform::Trace::Vin), kPlotRect.width() / 12), 2);
    QCOMPARE(LitInColumn(PlotInternals::Layer(plot, waveform::Trace::Vin), plot.Width() / 12 + kRatio), 2 * kRatio);
}

void TestHighDpi::drawsTheSchematicAndTheLogoForTheScreen()
{
    DialogFixture fixture;
    const QImage window = WindowPixels(fixture.dlg);
    QCOMPARE(window.size(), QSize(629, 380) * kRatio);
    const QRgb crFace = fixture.dlg.palette().color(QPalette::Window).rgb();

    // Each picture is drawn anew at twice the size, one of its pixels to each device pixel: not
    // the picture of a ratio of 1 with its pixels doubled.
    const QImage schematic = pictures::DrawBitmap(IDB_SCHEMATIC, kRatio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(schematic.size(), QSize(166, 260));
    QVERIFY(schematic != ExportedBitmap(IDB_SCHEMATIC).scaled(166, 260).convertToFormat(QImage::Format_RGB32));
    VerifyBlocks(window, kSchematicAt, schematic.size(), 1, [&](int x, int y) {
        return schematic.pixel(x, y) == qRgb(0, 0, 0) ? qRgb(0, 0, 0) : crFace;
    });

    const QImage logo = pictures::DrawBitmap(IDB_LOGO, kRatio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(logo.size(), QSize(158, 64));
    VerifyBlocks(window, kLogoAt, logo.size(), 1, [&](int x, int y) {
        return logo.pixel(x, y) == qRgb(0, 255, 255) ? crFace : logo.pixel(x, y);
    });
}

void TestHighDpi::drawsTheSwatchesAndTheIconForTheScreen()
{
    DialogFixture fixture;
    // A swatch holds its picture at the device's resolution: a border two device pixels wide, one
    // of the window's pixels, round the fill.
    const auto verifySwatch = [](const QLabel& label, QRgb crFill) {
        const QPixmap pixmap = label.pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), qreal{kRatio});
        QCOMPARE(label.size(), QSize(26, 26));
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(52, 52));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool bBorder = std::min({x, y, 51 - x, 51 - y}) < kRatio;
                QCOMPARE(shown.pixel(x, y), bBorder ? qRgb(0, 0, 0) : crFill);
            }
    };
    const auto swatch = [&fixture](int nId) { return qobject_cast<QLabel*>(fixture.Item(nId)); };
    const QRgb crWhite = qRgb(255, 255, 255);
    const QRgb crRed = qRgb(255, 0, 0);
    verifySwatch(*swatch(IDC_SWATCH_VIN), crWhite);
    verifySwatch(*swatch(IDC_SWATCH_IIN), crRed);
    verifySwatch(*swatch(IDC_SWATCH_VC), qRgb(0, 255, 255));
    // The pictures the source mode swaps in as well.
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_I), Qt::LeftButton);
    verifySwatch(*swatch(IDC_SWATCH_VIN), crRed);
    verifySwatch(*swatch(IDC_SWATCH_IIN), crWhite);

    // In the window: the swatch's top rows, above its check box, border and fill.
    const QImage window = WindowPixels(fixture.dlg);
    const QLabel* pVin = swatch(IDC_SWATCH_VIN);
    QVERIFY(fixture.Item(IDC_SHOW_VIN)->y() >= pVin->y() + 2);
    VerifyBlocks(window, pVin->pos(), QSize(pVin->width() * kRatio, 2 * kRatio), 1, [&](int x, int y) {
        return std::min({x, y, 51 - x}) < kRatio ? qRgb(0, 0, 0) : crRed;
    });

    // The icon drawn at 64 x 64 device pixels, shown at 32 x 32 of the window's.
    CAboutDlg about;
    about.Create();
    const auto* pIcon = qobject_cast<QLabel*>(about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front());
    QCOMPARE(pIcon->size(), QSize(32, 32));
    QCOMPARE(pIcon->pixmap().devicePixelRatio(), qreal{kRatio});
    QImage icon = pictures::DrawIconImage(32 * kRatio);
    icon.setDevicePixelRatio(kRatio);
    QCOMPARE(pIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), icon);
}

void TestHighDpi::drawsThePlotFrameByWholePixels()
{
    DialogFixture fixture;
    // The frame as it paints itself at a ratio of 1: its sunken edge and its line, three pixels all
    // round the plot.
    QWidget* pFrame = fixture.Item(IDC_PLOT_FRAME);
    QImage atRatioOne(pFrame->size(), QImage::Format_RGB32);
    pFrame->render(&atRatioOne);
    const QImage window = WindowPixels(fixture.dlg);
    const QRect rc = pFrame->geometry();
    const int nRight = rc.width() - 3;
    const int nBottom = rc.height() - 3;
    const auto from = [&atRatioOne](int dx, int dy) {
        return [&atRatioOne, dx, dy](int x, int y) { return atRatioOne.pixel(x + dx, y + dy); };
    };
    VerifyBlocks(window, rc.topLeft(), QSize(rc.width(), 3), kRatio, from(0, 0));
    VerifyBlocks(window, rc.topLeft() + QPoint(0, nBottom), QSize(rc.width(), 3), kRatio, from(0, nBottom));
    VerifyBlocks(window, rc.topLeft(), QSize(3, rc.height()), kRatio, from(0, 0));
    VerifyBlocks(window, rc.topLeft() + QPoint(nRight, 0), QSize(3, rc.height()), kRatio, from(nRight, 0));
}

void TestHighDpi::putsTheCursorOnTheDeviceColumnUnderTheMouse()
{
    DialogFixture fixture;
    auto* pView = fixture.dlg.findChild<CPlotView*>();
    QVERIFY(pView != nullptr);
    QTest::mouseMove(pView, QPoint(60, 150));
    QCOMPARE(fixture.dlg.CursorColumn(), std::optional<int>(120));
    QCoreApplication::processEvents();

    // Two device pixels wide, as the axis lines are, from the column under the mouse; left of it,
    // the composite as it was.
    const QImage window = WindowPixels(fixture.dlg);
    const raster::CSurface& composite = fixture.dlg.Plot().Composite();
    const QPoint ptPlot = kPlotRect.topLeft() * kRatio;
    for (int y = 0; y < composite.Height(); ++y) {
        for (int x = 0; x < 120; ++x)
            QCOMPARE(window.pixel(ptPlot + QPoint(x, y)), composite.At(x, y));
        QCOMPARE(window.pixel(ptPlot + QPoint(120, y)), qRgb(160, 160, 160));
        QCOMPARE(window.pixel(ptPlot + QPoint(121, y)), qRgb(160, 160, 160));
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
