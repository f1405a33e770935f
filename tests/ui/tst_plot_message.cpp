// The window when the engine cannot make its layers: a sentence that says so stands in the plot's
// place, for the eye and for listeners, until the layers can be made again. Run on the offscreen
// platform with two_screens.json, the second screen with two device pixels to the window's one.

#include "res/resource.h"
#include "ui/circuit_dlg.h"
#include "ui/plot_view.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <new>

// The engine's layers take their memory from the nothrow array form of operator new, and nothing
// else in this program does: this binary replaces it so that a test can refuse them that memory,
// and with it the other array forms, so that every array is freed as it was taken.
namespace {
bool g_bRefuse = false;
} // namespace

void* operator new[](std::size_t nBytes, const std::nothrow_t&) noexcept
{
    return g_bRefuse ? nullptr : std::malloc(nBytes == 0 ? 1 : nBytes);
}

void* operator new[](std::size_t nBytes)
{
    if (void* p = std::malloc(nBytes == 0 ? 1 : nBytes))
        return p;
    throw std::bad_alloc();
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

const QString kCannotDraw = QStringLiteral("Sinora cannot draw its plot: this computer did not give it the memory it "
                                           "needs. Please close other programs and start Sinora again.");

// Layers refused for as long as it lives.
struct RefusedLayers {
    RefusedLayers() { g_bRefuse = true; }
    ~RefusedLayers() { g_bRefuse = false; }
    RefusedLayers(const RefusedLayers&) = delete;
    RefusedLayers& operator=(const RefusedLayers&) = delete;
};

struct DialogFixture : ShownDialog {
    [[nodiscard]] CPlotView* View() const { return dlg.findChild<CPlotView*>(); }
    [[nodiscard]] QString PlotDescription() const
    {
        return QAccessible::queryAccessibleInterface(View())->text(QAccessible::Description);
    }

    // The window painted at its screen's ratio.
    [[nodiscard]] QImage Painted() { return dlg.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The main dialog shown with its layers refused, and a listener that has just started to listen.
[[nodiscard]] std::unique_ptr<DialogFixture> WithoutLayers()
{
    std::unique_ptr<DialogFixture> pFixture;
    {
        const RefusedLayers refused;
        pFixture = std::make_unique<DialogFixture>();
    }
    QAccessible::setActive(true);
    return pFixture;
}

// The device pixels of the plot rectangle in a picture of the window at dRatio.
[[nodiscard]] QImage PlotPixels(const QImage& window, qreal dRatio)
{
    return window.copy(QRect(kPlotRect.topLeft() * dRatio, kPlotRect.size() * dRatio));
}

// Describes what is wrong with the plot rectangle of a picture of the window as the place of the
// message: the face, and on it text, in shades from the face's colour to the text colour, none of
// it within the margin along the frame (the width of an average character) nor on the margin's
// inner edge, where a line too long for its place would be cut; empty when all is so.
[[nodiscard]] QString MessageFault(DialogFixture& fixture)
{
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const QImage plot = PlotPixels(fixture.Painted(), dRatio);
    const QRgb crFace = fixture.dlg.palette().color(QPalette::Window).rgb();
    const int nTextGrey = qGray(fixture.dlg.palette().color(QPalette::WindowText).rgb());
    const int nMargin = qRound(fixture.dlg.fontMetrics().averageCharWidth() * dRatio);
    int nDark = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            const QRgb cr = plot.pixel(x, y);
            if (cr == crFace)
                continue;
            const QString szAt = QStringLiteral("pixel (%1, %2) of the plot, %3,").arg(x).arg(y).arg(cr, 8, 16);
            if (x <= nMargin || y <= nMargin || x >= plot.width() - nMargin - 1 || y >= plot.height() - nMargin - 1)
                return szAt + QStringLiteral(" lies in the margin");
            if (qRed(cr) != qGreen(cr) || qGreen(cr) != qBlue(cr) || qGray(cr) < nTextGrey || qGray(cr) > qGray(crFace))
                return szAt + QStringLiteral(" is no shade of the text");
            nDark += qGray(cr) < (nTextGrey + qGray(crFace)) / 2 ? 1 : 0;
        }
    }
    // Two lines of text darken hundreds of pixels; an empty place none.
    if (nDark < 300)
        return QStringLiteral("only %1 pixels of the plot are dark with text").arg(nDark);
    return {};
}

} // namespace

class TestPlotMessage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QAccessible::setActive(false); }

    void tellsThatThePlotCannotBeDrawnInItsPlace();
    void drawsThePlotOnceItsLayersCanBeMadeAndTellsAgainWhenNot();
};

void TestPlotMessage::tellsThatThePlotCannotBeDrawnInItsPlace()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const auto pFixture = WithoutLayers();
    DialogFixture& fixture = *pFixture;
    QVERIFY(fixture.dlg.Plot().Composite().IsEmpty());
    QCOMPARE(MessageFault(fixture), QString());
    QCOMPARE(fixture.PlotDescription(), kCannotDraw);

    // The frame round it is the frame of a window that shows the plot.
    DialogFixture shown;
    QVERIFY(!shown.dlg.Plot().Composite().IsEmpty());
    const QRect rcFrame = fixture.dlg.GetDlgItem(IDC_PLOT_FRAME)->geometry();
    const QImage message = fixture.Painted();
    const QImage plot = shown.Painted();
    for (int y = rcFrame.top(); y <= rcFrame.bottom(); ++y) {
        for (int x = rcFrame.left(); x <= rcFrame.right(); ++x) {
            if (!kPlotRect.contains(x, y))
                QVERIFY2(message.pixel(x, y) == plot.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }

    // Every change still reaches the engine, and the message stays, the mouse over it or not.
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SCALE_X10), Qt::LeftButton);
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SHOW_VR), Qt::LeftButton);
    QCOMPARE(fixture.dlg.Plot().FullScale(), 15.0);
    QVERIFY(!fixture.dlg.Plot().IsShown(waveform::Trace::VR));
    QTest::mouseMove(fixture.View(), QPoint(100, 100));
    QCOMPARE(MessageFault(fixture), QString());
    QCOMPARE(fixture.PlotDescription(), kCannotDraw);
}

void TestPlotMessage::drawsThePlotOnceItsLayersCanBeMadeAndTellsAgainWhenNot()
{
    const auto pFixture = WithoutLayers();
    DialogFixture& fixture = *pFixture;
    QCOMPARE(fixture.PlotDescription(), kCannotDraw);

    // On a screen of another resolution the layers are made again, and this time they can be.
    fixture.MoveToScreen(1);
    const CWaveformPlot& plot = fixture.dlg.Plot();
    QCOMPARE(plot.Composite().Width(), 742);
    QCOMPARE(PlotDifference(fixture.Painted(), 2.0, plot.Composite()), QString());
    QVERIFY2(fixture.PlotDescription().startsWith(QStringLiteral("Constant V source, scale x1. V (in): peak 1.0 volts")),
             qPrintable(fixture.PlotDescription()));
    QTest::mouseMove(fixture.View(), QPoint(100, 100));
    QTRY_VERIFY(fixture.dlg.CursorColumn().has_value());

    // Back on the first screen they cannot: the message again, with nothing of the plot over it.
    {
        const RefusedLayers refused;
        fixture.MoveToScreen(0);
    }
    QVERIFY(plot.Composite().IsEmpty());
    QCOMPARE(MessageFault(fixture), QString());
    QCOMPARE(fixture.PlotDescription(), kCannotDraw);
}

QTEST_MAIN(TestPlotMessage)
#include "tst_plot_message.moc"
