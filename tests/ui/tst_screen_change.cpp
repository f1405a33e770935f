// The window moved between two screens, the second with two device pixels to each of the window's
// pixels: run on the offscreen platform with two_screens.json.

#include "res/resource.h"
#include "ui/circuit_dlg.h"
#include "ui/plot_copy.h"
#include "ui/tick_slider.h"
#include "window_test_support.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

struct DialogFixture : ShownDialog {
    // The window painted at its screen's ratio shows the composite in its plot rectangle, device
    // pixel for pixel. (The window is grabbed by painting it: the offscreen platform keeps a window's
    // backing store at the window's own size whatever the ratio its screen reports.)
    void VerifyPlotInWindow()
    {
        const QImage window = dlg.grab().toImage();
        const qreal dRatio = dlg.devicePixelRatio();
        QCOMPARE(window.size(), dlg.size() * dRatio);
        QCOMPARE(PlotDifference(window, dRatio, dlg.Plot().Composite()), QString());
    }
};

} // namespace

class TestScreenChange : public QObject {
    Q_OBJECT
private slots:
    void remakesThePlotForEachScreenKeepingItsState();
};

void TestScreenChange::remakesThePlotForEachScreenKeepingItsState()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    DialogFixture fixture;
    QCOMPARE(fixture.dlg.devicePixelRatio(), 1.0);
    QCOMPARE(fixture.dlg.Plot().Width(), 371);

    // A state away from the start in every respect the plot shows.
    qobject_cast<CTickSlider*>(fixture.dlg.GetDlgItem(IDC_SLIDER_R))->triggerAction(QAbstractSlider::SliderToMinimum);
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_CONSTANT_I), Qt::LeftButton);
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SHOW_VR), Qt::LeftButton);
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SCALE_X10), Qt::LeftButton);
    const QImage atRatioOne = plot_copy::ImageOf(fixture.dlg.Plot());
    const QString szZ = fixture.Text(IDC_EDIT_Z);
    const QString szPhase = fixture.Text(IDC_EDIT_PHASE);

    fixture.MoveToScreen(1);
    const CWaveformPlot& plot = fixture.dlg.Plot();
    QCOMPARE(plot.Height(), 440);
    QCOMPARE(plot.PenScale(), 2);
    QCOMPARE(plot.R(), 0.1);
    QCOMPARE(plot.L(), 1.0);
    QVERIFY(!plot.IsConstantV());
    QVERIFY(!plot.IsShown(waveform::Trace::VR));
    QCOMPARE(plot.FullScale(), 15.0);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), szZ);
    QCOMPARE(fixture.Text(IDC_EDIT_PHASE), szPhase);
    fixture.VerifyPlotInWindow();
    // The swatches are drawn again for the new screen: a border of two device pixels round 48 of fill.
    for (int nId = IDC_SWATCH_VIN; nId <= IDC_SWATCH_VC; ++nId) {
        const QPixmap pixmap = qobject_cast<QLabel*>(fixture.dlg.GetDlgItem(nId))->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage swatch = pixmap.toImage();
        QCOMPARE(swatch.size(), QSize(52, 52));
        QCOMPARE(swatch.pixel(1, 1), qRgb(0, 0, 0));
        QVERIFY(swatch.pixel(2, 2) != qRgb(0, 0, 0));
    }
    // Changes on the new screen are drawn at its resolution.
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SHOW_VR), Qt::LeftButton);
    QVERIFY(plot.IsShown(waveform::Trace::VR));
    fixture.VerifyPlotInWindow();
    QTest::mouseClick(fixture.dlg.GetDlgItem(IDC_SHOW_VR), Qt::LeftButton);

    // Back on the first screen the plot is what it was there, pixel for pixel.
    fixture.MoveToScreen(0);
    QCOMPARE(plot.PenScale(), 1);
    QCOMPARE(plot_copy::ImageOf(plot), atRatioOne);
    fixture.VerifyPlotInWindow();
    QCOMPARE(qobject_cast<QLabel*>(fixture.dlg.GetDlgItem(IDC_SWATCH_VR))->pixmap().size(), QSize(26, 26));
}

QTEST_MAIN(TestScreenChange)
#include "tst_screen_change.moc"
