// The window on the screens people use: run once at each device pixel ratio (QT_SCALE_FACTOR), and
// once with the fonts at 144 dots per inch and no scaling (dpi144.json). Every swatch and frame is
// whole, every line of the schematic is as heavy as every other, each line of the plot's frame and
// each tick of a slider is as heavy as every other, the schematic stands out from a
// dark face as from a light one, the control with the keyboard focus shows a ring, and the readouts
// show each new value exactly as the application's style paints them.

#include "res/dialog_units.h"
#include "model/plot_geometry.h"
#include "model/traces.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/circuit_dlg.h"
#include "ui/plot_view.h"
#include "ui/readout_style.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The device pixels of a rectangle of the window's pixels: each edge scaled and rounded to the
// nearest device pixel edge, as Qt clips a widget's painting.
[[nodiscard]] QRect DeviceRect(const QRect& rc, qreal dRatio)
{
    return {QPoint(qRound(rc.x() * dRatio), qRound(rc.y() * dRatio)),
            QPoint(qRound((rc.x() + rc.width()) * dRatio) - 1, qRound((rc.y() + rc.height()) * dRatio) - 1)};
}

// The weight, in device pixels, of a line that is one pixel of a picture: the picture's scale on the
// device, rounded, at least 1.
[[nodiscard]] int PictureLineWeight(const CCircuitDlg& dlg)
{
    return std::max(1, qRound(dlg.devicePixelRatio() * res::PictureScale(dlg.BaseUnits())));
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
[[nodiscard]] double Luminance(QRgb cr)
{
    const auto channel = [](int n) {
        const double d = n / 255.0;
        return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(cr)) + 0.7152 * channel(qGreen(cr)) + 0.0722 * channel(qBlue(cr));
}

[[nodiscard]] double Contrast(QRgb cr1, QRgb cr2)
{
    const double d1 = Luminance(cr1);
    const double d2 = Luminance(cr2);
    return (std::max(d1, d2) + 0.05) / (std::min(d1, d2) + 0.05);
}

// A colour of the model's (0x00BBGGRR) as the window's pixels hold it.
[[nodiscard]] QRgb Rgb(raster::Colorref cr)
{
    return qRgb(static_cast<int>(cr & 0xFFu), static_cast<int>((cr >> 8) & 0xFFu), static_cast<int>((cr >> 16) & 0xFFu));
}

// A dark palette as Fusion derives it from a dark face: white text, black fields.
[[nodiscard]] QPalette DarkPalette()
{
    return QPalette(QColor(53, 53, 53), QColor(53, 53, 53));
}

// The application's palette for as long as it lives; the dialogs made meanwhile take it.
class CPaletteScope {
public:
    explicit CPaletteScope(bool bDark) : m_saved(QApplication::palette())
    {
        if (bDark)
            QApplication::setPalette(DarkPalette());
    }
    ~CPaletteScope() { QApplication::setPalette(m_saved); }
    CPaletteScope(const CPaletteScope&) = delete;
    CPaletteScope& operator=(const CPaletteScope&) = delete;

private:
    QPalette m_saved;
};

// A line across one stroke of the schematic, in the schematic's pixels at a scale of 1: down the
// column nAt over the rows [nFrom, nTo), or along the row nAt over those columns. It crosses that
// stroke once and nothing else.
struct Probe {
    const char* szName;
    bool bDown;
    int nAt;
    int nFrom;
    int nTo;
};

constexpr std::array<Probe, 21> kProbes{{
    {"top wire", true, 40, 0, 3},
    {"bottom wire", true, 40, 126, 130},
    {"left wire above the source", false, 30, 8, 15},
    {"left wire below the source", false, 100, 8, 15},
    {"right wire above the resistor", false, 6, 70, 77},
    {"right wire from resistor to inductor", false, 40, 70, 77},
    {"right wire from inductor to capacitor", false, 90, 70, 77},
    {"right wire below the capacitor", false, 120, 70, 77},
    {"resistor's middle tooth", true, 73, 19, 22},
    {"inductor's first loop", false, 56, 66, 71},
    {"inductor's second loop", false, 62, 66, 71},
    {"inductor's third loop", false, 68, 66, 71},
    {"inductor's fourth loop", false, 74, 66, 71},
    {"source's circle, left", false, 65, 0, 3},
    {"source's circle, right", false, 65, 19, 23},
    {"source's circle, top", true, 14, 53, 58},
    {"source's circle, bottom", true, 14, 73, 78},
    {"sine's crest", true, 7, 60, 64},
    {"sine's trough", true, 15, 66, 71},
    {"capacitor's straight plate", true, 68, 101, 106},
    {"capacitor's arched plate", true, 76, 106, 111},
}};

// The lengths of the runs of pixels for which fnInk holds along a probe of a picture drawn at dScale
// from ptAt (device pixels).
template <class Ink>
[[nodiscard]] std::vector<int> RunsAlong(const Probe& probe, QPoint ptAt, double dScale, Ink fnInk)
{
    const int nLine = static_cast<int>(std::floor((probe.nAt + 0.5) * dScale));
    std::vector<int> vecRuns;
    int nRun = 0;
    for (int n = qRound(probe.nFrom * dScale); n <= qRound(probe.nTo * dScale); ++n) {
        const bool bEnd = n == qRound(probe.nTo * dScale);
        const QPoint pt = ptAt + (probe.bDown ? QPoint(nLine, n) : QPoint(n, nLine));
        if (!bEnd && fnInk(pt)) {
            ++nRun;
        } else if (nRun > 0) {
            vecRuns.push_back(nRun);
            nRun = 0;
        }
    }
    return vecRuns;
}

// The focus ring's test: seen from each device pixel along each side of rcControl, somewhere up to
// nReach device pixels out there lie at least nThick pixels in a row that the focus changed, each to
// a colour of a contrast of 3 : 1 or more with the face. A ring all round the control, that is, as
// thick as two of the window's pixels and as clear as the guidelines ask of a focus mark. (Against
// the face rather than against each pixel's own unfocused colour: where a label's text reaches into
// the ring, the ring covers it, and a light stroke of text under a light ring changes too little.)
void VerifyRing(const QImage& unfocused, const QImage& focused, QRgb crFace, const QRect& rcControl, int nReach,
                int nThick, const char* szControl)
{
    const auto changed = [&](QPoint pt) {
        return unfocused.rect().contains(pt) && unfocused.pixel(pt) != focused.pixel(pt) &&
               Contrast(focused.pixel(pt), crFace) >= 3.0;
    };
    const auto longestRun = [&](QPoint ptFrom, QPoint ptStep) {
        int nLongest = 0;
        int nRun = 0;
        for (int n = 0; n < nReach; ++n) {
            nRun = changed(ptFrom + ptStep * n) ? nRun + 1 : 0;
            nLongest = std::max(nLongest, nRun);
        }
        return nLongest;
    };
    for (int x = rcControl.left(); x <= rcControl.right(); ++x) {
        if (longestRun(QPoint(x, rcControl.top() - 1), QPoint(0, -1)) < nThick ||
            longestRun(QPoint(x, rcControl.bottom() + 1), QPoint(0, 1)) < nThick)
            QFAIL(qPrintable(QStringLiteral("%1: no ring above or below device column %2").arg(szControl).arg(x)));
    }
    for (int y = rcControl.top(); y <= rcControl.bottom(); ++y) {
        if (longestRun(QPoint(rcControl.left() - 1, y), QPoint(-1, 0)) < nThick ||
            longestRun(QPoint(rcControl.right() + 1, y), QPoint(1, 0)) < nThick)
            QFAIL(qPrintable(QStringLiteral("%1: no ring left or right of device row %2").arg(szControl).arg(y)));
    }
}

// Every control of a shown dialog that can take the focus shows the ring with it and not without.
void VerifyRingOnEachControl(CTemplateDialog& dlg)
{
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    const qreal dRatio = dlg.devicePixelRatio();
    // The ring may stand round a picture that holds the control: a legend box's swatch lies up to
    // ten of the window's pixels out at the base units 6 x 13, more at larger ones.
    const int nReach = qRound(14 * dRatio * res::PictureScale(dlg.BaseUnits()));
    const int nThick = static_cast<int>(std::ceil(2 * dRatio - 1e-9));
    int nControls = 0;
    for (QWidget* pChild : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->focusPolicy() == Qt::NoFocus || !pChild->isVisible())
            continue;
        ++nControls;
        pChild->setFocus(Qt::TabFocusReason);
        QVERIFY(pChild->hasFocus());
        const QImage focused = WindowPixels(dlg, Before::Repaint);
        pChild->clearFocus();
        const QImage unfocused = WindowPixels(dlg, Before::Repaint);
        VerifyRing(unfocused, focused, dlg.palette().color(QPalette::Window).rgb(), DeviceRect(pChild->geometry(), dRatio),
                   nReach, nThick,
                   pChild->metaObject()->className());
    }
    QVERIFY(nControls > 0);
}

// How many device pixels thick every thin line of the window is: one pixel of the window, the ratio
// rounded, at least 1.
[[nodiscard]] int LineWeight(const QWidget& window)
{
    return std::max(1, qRound(window.devicePixelRatio()));
}

// The colours met from ptFrom on in steps of ptStep over nSteps device pixels, each with the length
// of its run.
[[nodiscard]] std::vector<std::pair<QRgb, int>> ColourRuns(const QImage& image, QPoint ptFrom, QPoint ptStep, int nSteps)
{
    std::vector<std::pair<QRgb, int>> vecRuns;
    for (int n = 0; n < nSteps; ++n) {
        const QRgb cr = image.pixel(ptFrom + ptStep * n);
        if (!vecRuns.empty() && vecRuns.back().first == cr)
            ++vecRuns.back().second;
        else
            vecRuns.emplace_back(cr, 1);
    }
    return vecRuns;
}

[[nodiscard]] QString RunsText(const std::vector<std::pair<QRgb, int>>& vecRuns)
{
    QString szRuns;
    for (const auto& [cr, nLength] : vecRuns)
        szRuns += QStringLiteral("%1 x %2, ").arg(cr, 8, 16).arg(nLength);
    return szRuns;
}

// The window's pixels with every read-only edit painted afresh in the application's own style, the
// path that the readouts' style copies; the edits keep their style after.
[[nodiscard]] QImage PixelsInApplicationStyle(CTemplateDialog& dlg)
{
    const QList<QLineEdit*> listEdits = dlg.findChildren<QLineEdit*>();
    for (QLineEdit* pEdit : listEdits)
        pEdit->setStyle(QApplication::style());
    const QImage pixels = WindowPixels(dlg, Before::Repaint);
    for (QLineEdit* pEdit : listEdits)
        pEdit->setStyle(CReadoutStyle::Instance());
    return pixels;
}

} // namespace

class TestScreenRatios : public QObject {
    Q_OBJECT
private slots:
    void drawsEverySwatchAndItsBorderWhole();
    void drawsThePlotFramesEdgesWhole();
    void drawsEachLineOfThePlotFrameEquallyHeavyOnEverySide_data();
    void drawsEachLineOfThePlotFrameEquallyHeavyOnEverySide();
    void drawsEveryTickOfASliderEquallyWide_data();
    void drawsEveryTickOfASliderEquallyWide();
    void keepsEachCheckBoxInsideItsSwatch();
    void drawsEveryLineOfTheSchematicEquallyHeavy_data();
    void drawsEveryLineOfTheSchematicEquallyHeavy();
    void drawsEachJoinOfTheCoilOneLineHeavy();
    void keepsTheCursorLabelClearOfTheLineInTraceColours_data();
    void keepsTheCursorLabelClearOfTheLineInTraceColours();
    void ringsTheControlWithTheFocus_data();
    void ringsTheControlWithTheFocus();
    void paintsEachReadoutAsTheApplicationStyleDoes_data();
    void paintsEachReadoutAsTheApplicationStyleDoes();
    void paintsTheReadoutsOnAShadedFaceAsTheApplicationStyleDoes();
};

void TestScreenRatios::drawsEverySwatchAndItsBorderWhole()
{
    ShownDialog fixture;
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const int nBorder = PictureLineWeight(fixture.dlg);
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QRgb crBorder = qRgb(0, 0, 0);
    struct Swatch {
        int nId;
        QRgb crFill;
    };
    constexpr std::array<Swatch, 5> kSwatches{{
        {IDC_SWATCH_VIN, qRgb(255, 255, 255)},
        {IDC_SWATCH_IIN, qRgb(255, 0, 0)},
        {IDC_SWATCH_VR, qRgb(0, 255, 0)},
        {IDC_SWATCH_VL, qRgb(255, 255, 0)},
        {IDC_SWATCH_VC, qRgb(0, 255, 255)},
    }};
    for (const Swatch& swatch : kSwatches) {
        const QRect rc = DeviceRect(fixture.Item(swatch.nId)->geometry(), dRatio);
        // From each edge inwards: the border's pixels, then the fill; outside the edge, no border.
        const auto verifyFromEdge = [&](QPoint ptEdge, QPoint ptInward) {
            for (int n = 0; n < nBorder; ++n)
                QCOMPARE(window.pixel(ptEdge + ptInward * n), crBorder);
            QCOMPARE(window.pixel(ptEdge + ptInward * nBorder), swatch.crFill);
            QVERIFY(window.pixel(ptEdge - ptInward) != crBorder);
        };
        for (int x = rc.left() + nBorder; x <= rc.right() - nBorder; ++x) {
            verifyFromEdge(QPoint(x, rc.top()), QPoint(0, 1));
            verifyFromEdge(QPoint(x, rc.bottom()), QPoint(0, -1));
        }
        for (int y = rc.top() + nBorder; y <= rc.bottom() - nBorder; ++y) {
            verifyFromEdge(QPoint(rc.left(), y), QPoint(1, 0));
            verifyFromEdge(QPoint(rc.right(), y), QPoint(-1, 0));
        }
    }
}

void TestScreenRatios::drawsThePlotFramesEdgesWhole()
{
    ShownDialog fixture;
    QWidget* pFrame = fixture.Item(IDC_PLOT_FRAME);
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const QRect rc = DeviceRect(pFrame->geometry(), dRatio);
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QPalette palette = pFrame->palette();
    const QRgb crLine = palette.color(QPalette::Base).rgb();
    // Seen from outside, each side shows its two edge lines and then the frame line, each at least
    // one device pixel, before the plot: the outer and inner edge dark above and left, light below
    // and right.
    const auto verifySide = [&](QPoint ptEdge, QPoint ptInward, QRgb crOuter, QRgb crInner) {
        std::vector<QRgb> vecRuns;
        for (int n = 0; vecRuns.size() < 4 && n < qRound(6 * dRatio); ++n) {
            const QRgb cr = window.pixel(ptEdge + ptInward * n);
            if (vecRuns.empty() || vecRuns.back() != cr)
                vecRuns.push_back(cr);
        }
        QVERIFY(vecRuns.size() >= 3);
        QCOMPARE(vecRuns[0], crOuter);
        QCOMPARE(vecRuns[1], crInner);
        QCOMPARE(vecRuns[2], crLine);
    };
    const QRgb crDark = palette.color(QPalette::Dark).rgb();
    const QRgb crShadow = palette.color(QPalette::Shadow).rgb();
    const QRgb crLight = palette.color(QPalette::Light).rgb();
    const QRgb crMidlight = palette.color(QPalette::Midlight).rgb();
    // The corners, where the lines of two sides meet, are left out.
    const int nCorner = qRound(4 * dRatio);
    for (int x = rc.left() + nCorner; x <= rc.right() - nCorner; ++x) {
        verifySide(QPoint(x, rc.top()), QPoint(0, 1), crDark, crShadow);
        verifySide(QPoint(x, rc.bottom()), QPoint(0, -1), crLight, crMidlight);
    }
    for (int y = rc.top() + nCorner; y <= rc.bottom() - nCorner; ++y) {
        verifySide(QPoint(rc.left(), y), QPoint(1, 0), crDark, crShadow);
        verifySide(QPoint(rc.right(), y), QPoint(-1, 0), crLight, crMidlight);
    }
}

void TestScreenRatios::drawsEachLineOfThePlotFrameEquallyHeavyOnEverySide_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("top") << 0;
    QTest::newRow("bottom") << 1;
    QTest::newRow("left") << 2;
    QTest::newRow("right") << 3;
}

void TestScreenRatios::drawsEachLineOfThePlotFrameEquallyHeavyOnEverySide()
{
    QFETCH(int, side);
    ShownDialog fixture;
    QWidget* pFrame = fixture.Item(IDC_PLOT_FRAME);
    const QRect rc = DeviceRect(pFrame->geometry(), fixture.dlg.devicePixelRatio());
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QPalette palette = pFrame->palette();
    const int nWeight = LineWeight(fixture.dlg);
    // Crossed from outside, the side shows its outer edge line, its inner edge line and the frame
    // line, each exactly one line's weight, and then the plot: the same on the opposite side.
    struct Side {
        bool bHorizontal;
        bool bFar;
        QPalette::ColorRole eOuter;
        QPalette::ColorRole eInner;
    };
    constexpr std::array<Side, 4> kSides{{
        {true, false, QPalette::Dark, QPalette::Shadow},
        {true, true, QPalette::Light, QPalette::Midlight},
        {false, false, QPalette::Dark, QPalette::Shadow},
        {false, true, QPalette::Light, QPalette::Midlight},
    }};
    const Side& sideNow = kSides[static_cast<std::size_t>(side)];
    const QPoint ptInward = (sideNow.bHorizontal ? QPoint(0, 1) : QPoint(1, 0)) * (sideNow.bFar ? -1 : 1);
    const std::vector<QRgb> vecLines = {palette.color(sideNow.eOuter).rgb(), palette.color(sideNow.eInner).rgb(),
                                        palette.color(QPalette::Base).rgb()};
    // The corners, where the lines of two sides meet, are left out.
    const int nCorner = 3 * nWeight;
    const int nFrom = (sideNow.bHorizontal ? rc.left() : rc.top()) + nCorner;
    const int nTo = (sideNow.bHorizontal ? rc.right() : rc.bottom()) - nCorner;
    for (int n = nFrom; n <= nTo; ++n) {
        const int nEdge = sideNow.bHorizontal ? (sideNow.bFar ? rc.bottom() : rc.top())
                                              : (sideNow.bFar ? rc.right() : rc.left());
        const QPoint ptEdge = sideNow.bHorizontal ? QPoint(n, nEdge) : QPoint(nEdge, n);
        // (The plot may show its ground or a trace of any colour right inside the frame line.)
        const auto vecRuns = ColourRuns(window, ptEdge, ptInward, 3 * nWeight);
        bool bWhole = vecRuns.size() == 3;
        for (std::size_t i = 0; bWhole && i < vecLines.size(); ++i)
            bWhole = vecRuns[i].first == vecLines[i] && vecRuns[i].second == nWeight;
        if (!bWhole)
            QFAIL(qPrintable(QStringLiteral("at device pixel %1 across: %2expected 3 lines of %3")
                                 .arg(n).arg(RunsText(vecRuns)).arg(nWeight)));
    }
}

void TestScreenRatios::drawsEveryTickOfASliderEquallyWide_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("R") << IDC_SLIDER_R;
    QTest::newRow("L") << IDC_SLIDER_L;
    QTest::newRow("C") << IDC_SLIDER_C;
}

void TestScreenRatios::drawsEveryTickOfASliderEquallyWide()
{
    QFETCH(int, id);
    ShownDialog fixture;
    CTickSlider* pSlider = fixture.Slider(id);
    const QRect rc = DeviceRect(pSlider->geometry(), fixture.dlg.devicePixelRatio());
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QRgb crTick = pSlider->palette().color(QPalette::WindowText).rgb();
    const int nWeight = LineWeight(fixture.dlg);
    // The ticks' bottom row: the lowest with any of their colour, a line or less above the slider's
    // bottom edge.
    int yBase = rc.bottom();
    const auto anyTick = [&](int y) {
        for (int x = rc.left(); x <= rc.right(); ++x)
            if (window.pixel(x, y) == crTick)
                return true;
        return false;
    };
    while (yBase > rc.bottom() - nWeight && !anyTick(yBase))
        --yBase;
    // Along that row, each tick is one line wide; up from there, three lines tall, with the ground
    // above it.
    int nTicks = 0;
    for (const auto& [cr, nLength] : ColourRuns(window, QPoint(rc.left(), yBase), QPoint(1, 0), rc.width())) {
        if (cr != crTick)
            continue;
        ++nTicks;
        if (nLength != nWeight)
            QFAIL(qPrintable(QStringLiteral("tick %1: %2 device pixels wide, expected %3").arg(nTicks).arg(nLength).arg(nWeight)));
    }
    QCOMPARE(nTicks, static_cast<int>(pSlider->Tics().size()));
    for (int x = rc.left(); x <= rc.right(); ++x) {
        if (window.pixel(x, yBase) != crTick)
            continue;
        const auto vecRuns = ColourRuns(window, QPoint(x, yBase), QPoint(0, -1), 3 * nWeight + 1);
        if (vecRuns.size() != 2 || vecRuns[0].second != 3 * nWeight)
            QFAIL(qPrintable(QStringLiteral("device column %1 up from the ticks' row: %2expected a tick of %3")
                                 .arg(x).arg(RunsText(vecRuns)).arg(3 * nWeight)));
    }
}

void TestScreenRatios::keepsEachCheckBoxInsideItsSwatch()
{
    ShownDialog fixture;
    for (int nOffset = 0; nOffset < 5; ++nOffset) {
        const auto* pCheckBox = qobject_cast<QCheckBox*>(fixture.Item(IDC_SHOW_VIN + nOffset));
        const QRect rcSwatch = fixture.Item(IDC_SWATCH_VIN + nOffset)->geometry();
        QVERIFY(rcSwatch.contains(pCheckBox->geometry()));
        // The swatch's picture covers the whole control, to the device pixel.
        const QPixmap pixmap = qobject_cast<QLabel*>(fixture.Item(IDC_SWATCH_VIN + nOffset))->pixmap();
        QCOMPARE(pixmap.size(), DeviceRect(rcSwatch, fixture.dlg.devicePixelRatio()).size());
    }
}

void TestScreenRatios::drawsEveryLineOfTheSchematicEquallyHeavy_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestScreenRatios::drawsEveryLineOfTheSchematicEquallyHeavy()
{
    QFETCH(bool, dark);
    CPaletteScope palette(dark);
    ShownDialog fixture;
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const double dScale = dRatio * res::PictureScale(fixture.dlg.BaseUnits());
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QRgb crFace = fixture.dlg.palette().color(QPalette::Window).rgb();
    const QRgb crText = fixture.dlg.palette().color(QPalette::WindowText).rgb();
    // The lines stand out from the face as text does.
    QVERIFY(Contrast(crText, crFace) >= 4.5);

    const QPoint ptAt = DeviceRect(QRect(fixture.Item(IDC_SCHEMATIC_POS)->pos(), QSize(1, 1)), dRatio).topLeft();
    const QRect rcPicture(ptAt, QSize(qRound(83 * dScale), qRound(130 * dScale)));
    // Every pixel of the picture is the face or a line in the text colour.
    for (int y = rcPicture.top(); y <= rcPicture.bottom(); ++y)
        for (int x = rcPicture.left(); x <= rcPicture.right(); ++x)
            if (window.pixel(x, y) != crFace && window.pixel(x, y) != crText)
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2): %3").arg(x).arg(y).arg(window.pixel(x, y), 8, 16)));

    // Each stroke, crossed where it runs straight or curves gently, is as many pixels across as
    // every other: the scale rounded, the weight the window gives a line of one pixel.
    const int nWeight = PictureLineWeight(fixture.dlg);
    for (const Probe& probe : kProbes) {
        const std::vector<int> vecRuns =
            RunsAlong(probe, ptAt, dScale, [&](QPoint pt) { return window.pixel(pt) == crText; });
        if (vecRuns != std::vector<int>{nWeight}) {
            QString szRuns;
            for (const int nRun : vecRuns)
                szRuns += QString::number(nRun) + QLatin1Char(' ');
            QFAIL(qPrintable(QStringLiteral("%1: runs %2, expected one of %3").arg(probe.szName, szRuns).arg(nWeight)));
        }
    }
}

// Where the coil's loops meet on the right wire each join is one line's weight tall, as every other
// line: down the wire's first device column from below the resistor to above the capacitor lie the
// wire into the coil, the three joins, and the wire out of it.
void TestScreenRatios::drawsEachJoinOfTheCoilOneLineHeavy()
{
    ShownDialog fixture;
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const double dScale = dRatio * res::PictureScale(fixture.dlg.BaseUnits());
    const QImage window = WindowPixels(fixture.dlg, Before::Repaint);
    const QRgb crText = fixture.dlg.palette().color(QPalette::WindowText).rgb();
    const QPoint ptAt = DeviceRect(QRect(fixture.Item(IDC_SCHEMATIC_POS)->pos(), QSize(1, 1)), dRatio).topLeft();
    const auto scaled = [&](int x, int y) {
        return ptAt + QPoint(static_cast<int>(std::floor(x * dScale)), static_cast<int>(std::floor(y * dScale)));
    };
    QPoint ptWire = scaled(60, 90);
    while (ptWire.x() < scaled(80, 90).x() && window.pixel(ptWire) != crText)
        ptWire.rx() += 1;
    std::vector<int> vecRuns;
    for (const auto& [cr, nLength] : ColourRuns(window, QPoint(ptWire.x(), scaled(0, 35).y()), QPoint(0, 1),
                                                scaled(0, 95).y() - scaled(0, 35).y())) {
        if (cr == crText)
            vecRuns.push_back(nLength);
    }
    const int nWeight = PictureLineWeight(fixture.dlg);
    if (vecRuns.size() != 5 || vecRuns[1] != nWeight || vecRuns[2] != nWeight || vecRuns[3] != nWeight) {
        QString szRuns;
        for (const int nRun : vecRuns)
            szRuns += QString::number(nRun) + QLatin1Char(' ');
        QFAIL(qPrintable(QStringLiteral("scale %1, down the wire: runs %2, expected the joins %3 each")
                             .arg(dScale).arg(szRuns).arg(nWeight)));
    }
}

void TestScreenRatios::keepsTheCursorLabelClearOfTheLineInTraceColours_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("constantI");
    QTest::newRow("right of the line") << true << false;
    QTest::newRow("left of the line, near the right edge") << false << false;
    QTest::newRow("right of the line, constant I") << true << true;
}

// The cursor's label lies kCursorLabelGap below the plot's top and kCursorLabelGap beside the line
// (right of it while it fits, else left), in device pixels, with nothing painted in the gap; its
// backing is opaque black, against which every trace colour has at least 4.5:1; the angle's line is
// light grey and each trace's line is written in that trace's colour, in the legend's order, with
// no square of colour beside it.
void TestScreenRatios::keepsTheCursorLabelClearOfTheLineInTraceColours()
{
    QFETCH(bool, right);
    QFETCH(bool, constantI);
    ShownDialog fixture;
    if (constantI)
        qobject_cast<QAbstractButton*>(fixture.Item(IDC_CONSTANT_I))->click();
    const qreal dRatio = fixture.dlg.devicePixelRatio();
    const int nWeight = std::max(1, qRound(dRatio));
    const int nGap = qRound(model::kCursorLabelGap * dRatio);
    auto* pView = fixture.dlg.findChild<CPlotView*>();
    const QRect rcPlot = DeviceRect(pView->geometry(), dRatio);
    const QImage before = WindowPixels(fixture.dlg, Before::Repaint);
    const int nColumns = fixture.dlg.Plot().Width();
    // Sent to the plot itself: at the higher ratios the window reaches past the test's screen, whose
    // edge would stop a mouse moved there.
    const QPointF ptMouse(right ? 100 : std::floor((nColumns - 1) / dRatio) - 25, 150);
    QMouseEvent move(QEvent::MouseMove, ptMouse, pView->mapToGlobal(ptMouse), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pView, &move);
    QVERIFY(fixture.dlg.CursorColumn().has_value());
    const QImage after = WindowPixels(fixture.dlg, Before::Repaint);
    const QRgb crGrey = qRgb(160, 160, 160);

    // The line: the one grey run along a row near the plot's bottom, below the label.
    const auto vecBottom = ColourRuns(after, QPoint(rcPlot.left(), rcPlot.bottom() - 2), QPoint(1, 0), rcPlot.width());
    int xLine = -1;
    int x = rcPlot.left();
    for (const auto& [cr, nLength] : vecBottom) {
        if (cr == crGrey) {
            QVERIFY2(xLine < 0 && nLength == nWeight, qPrintable(RunsText(vecBottom)));
            xLine = x;
        }
        x += nLength;
    }
    QVERIFY(xLine >= 0);

    // The label's top border: the first row of the plot with a long grey run beside the line.
    int yTop = -1;
    int xLeft = -1;
    int xRight = -1;
    for (int y = rcPlot.top(); yTop < 0 && y < rcPlot.top() + 4 * nGap; ++y) {
        int xAt = rcPlot.left();
        for (const auto& [cr, nLength] : ColourRuns(after, QPoint(rcPlot.left(), y), QPoint(1, 0), rcPlot.width())) {
            if (cr == crGrey && nLength >= 20 * nWeight) {
                yTop = y;
                xLeft = xAt;
                xRight = xAt + nLength - 1;
            }
            xAt += nLength;
        }
    }
    QVERIFY2(yTop >= 0, "no label");
    QCOMPARE(yTop - rcPlot.top(), nGap);
    if (right)
        QCOMPARE(xLeft - (xLine + nWeight), nGap);
    else
        QCOMPARE(xLine - (xRight + 1), nGap);
    int yBottom = yTop;
    while (after.pixel(xLeft, yBottom + 1) == crGrey)
        ++yBottom;

    // Above the label and in the gap beside the line, the plot shows as it was.
    const int xGapFrom = right ? xLine + nWeight : xRight + 1;
    for (int y = rcPlot.top(); y <= rcPlot.bottom(); ++y) {
        for (int xGap = xGapFrom; xGap < xGapFrom + nGap; ++xGap)
            QCOMPARE(after.pixel(xGap, y), before.pixel(xGap, y));
    }
    for (int y = rcPlot.top(); y < yTop; ++y) {
        for (int xAbove = xLeft; xAbove <= xRight; ++xAbove)
            QCOMPARE(after.pixel(xAbove, y), before.pixel(xAbove, y));
    }

    // Inside the border: the backing, the angle's light grey, and the traces' colours.
    const QRect rcInside(QPoint(xLeft + nWeight, yTop + nWeight), QPoint(xRight - nWeight, yBottom - nWeight));
    const QRgb crBacking = after.pixel(rcInside.topLeft());
    QCOMPARE(crBacking, qRgb(0, 0, 0));
    const auto rowsOf = [&](QRgb cr) {
        std::pair<int, int> rows{-1, -1};
        for (int y = rcInside.top(); y <= rcInside.bottom(); ++y)
            for (int xIn = rcInside.left(); xIn <= rcInside.right(); ++xIn)
                if (after.pixel(xIn, y) == cr) {
                    rows.first = rows.first < 0 ? y : rows.first;
                    rows.second = y;
                }
        return rows;
    };
    // Text without smoothing: nothing inside but the backing and the lines' colours.
    std::vector<QRgb> vecColours{crBacking, qRgb(224, 224, 224)};
    for (const model::TraceInfo& trace : model::kTraces)
        vecColours.push_back(Rgb(waveform::ColorrefOf(model::ColourOf(trace, !constantI))));
    for (int y = rcInside.top(); y <= rcInside.bottom(); ++y)
        for (int xIn = rcInside.left(); xIn <= rcInside.right(); ++xIn)
            QVERIFY2(std::find(vecColours.begin(), vecColours.end(), after.pixel(xIn, y)) != vecColours.end(),
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(xIn).arg(y).arg(after.pixel(xIn, y), 8, 16)));
    int yAbove = rowsOf(qRgb(224, 224, 224)).second;
    QVERIFY2(yAbove >= 0, "the angle's line is not light grey");
    const int nSquare = 4 * nWeight;
    for (const model::TraceInfo& trace : model::kTraces) {
        const QRgb cr = Rgb(waveform::ColorrefOf(model::ColourOf(trace, !constantI)));
        QVERIFY2(Contrast(cr, crBacking) >= 4.5, trace.szName.data());
        const auto rows = rowsOf(cr);
        QVERIFY2(rows.first > yAbove, qPrintable(QStringLiteral("%1: its colour's rows %2 to %3, the line above ends at %4")
                                                     .arg(trace.szName.data()).arg(rows.first).arg(rows.second).arg(yAbove)));
        yAbove = rows.second;
        // No block of the colour: its text's strokes are thinner than a square beside it would be.
        for (int y = rcInside.top(); y + nSquare <= rcInside.bottom(); ++y)
            for (int xIn = rcInside.left(); xIn + nSquare <= rcInside.right(); ++xIn) {
                bool bSolid = true;
                for (int n = 0; bSolid && n < nSquare * nSquare; ++n)
                    bSolid = after.pixel(xIn + n % nSquare, y + n / nSquare) == cr;
                QVERIFY2(!bSolid, qPrintable(QStringLiteral("a square of %1 at (%2, %3)").arg(trace.szName.data()).arg(xIn).arg(y)));
            }
    }
}

void TestScreenRatios::ringsTheControlWithTheFocus_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestScreenRatios::ringsTheControlWithTheFocus()
{
    QFETCH(bool, dark);
    CPaletteScope palette(dark);
    {
        ShownDialog fixture;
        VerifyRingOnEachControl(fixture.dlg);
    }
    CAboutDlg about;
    about.Create();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    VerifyRingOnEachControl(about);
}

void TestScreenRatios::paintsEachReadoutAsTheApplicationStyleDoes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("focused");
    QTest::newRow("light palette") << false << false;
    QTest::newRow("dark palette") << true << false;
    QTest::newRow("light palette, Z focused") << false << true;
    QTest::newRow("dark palette, Z focused") << true << true;
}

void TestScreenRatios::paintsEachReadoutAsTheApplicationStyleDoes()
{
    QFETCH(bool, dark);
    QFETCH(bool, focused);
    CPaletteScope palette(dark);
    ShownDialog fixture;
    CCircuitDlg& dlg = fixture.dlg;
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    if (focused) {
        fixture.Item(IDC_EDIT_Z)->setFocus(Qt::TabFocusReason);
        QVERIFY(fixture.Item(IDC_EDIT_Z)->hasFocus());
    }
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_R);
    QApplication::processEvents();

    // A step that changes R's and Z's texts, painted by the notification itself; then the same
    // after the palette has changed under the panels the style has kept: all of it, then only the
    // fields' Base, which leaves the face they stand on as it was.
    enum class Change { None, Palette, Base };
    constexpr QRgb crNewBase = qRgb(255, 250, 205);
    for (const Change eChange : {Change::None, Change::Palette, Change::Base}) {
        if (eChange == Change::Palette)
            QApplication::setPalette(dark ? QPalette() : DarkPalette());
        if (eChange == Change::Base) {
            QPalette palette = QApplication::palette();
            palette.setColor(QPalette::Base, QColor(crNewBase));
            QApplication::setPalette(palette);
        }
        QApplication::processEvents();
        const QString szR = fixture.Text(IDC_EDIT_R);
        const QString szZ = fixture.Text(IDC_EDIT_Z);
        pSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(fixture.Text(IDC_EDIT_R) != szR);
        QVERIFY(fixture.Text(IDC_EDIT_Z) != szZ);
        QApplication::processEvents();
        const QImage stepped = WindowPixels(dlg);
        QCOMPARE(FirstDifference(stepped, PixelsInApplicationStyle(dlg)), QString());
        if (eChange == Change::Base) {
            // Which the window shows: the new field colour across the middle of R's readout.
            const QRect rcReadout = DeviceRect(fixture.Item(IDC_EDIT_R)->geometry(), dlg.devicePixelRatio());
            const auto vecRuns = ColourRuns(stepped, QPoint(rcReadout.left(), rcReadout.center().y()), QPoint(1, 0),
                                            rcReadout.width());
            QVERIFY2(std::any_of(vecRuns.begin(), vecRuns.end(),
                                 [&](const auto& run) { return run.first == crNewBase; }),
                     qPrintable(RunsText(vecRuns)));
        }
    }
    if (focused) {
        // Its text selected, as a reader selects it to copy it.
        qobject_cast<QLineEdit*>(fixture.Item(IDC_EDIT_Z))->selectAll();
        QApplication::processEvents();
        QCOMPARE(FirstDifference(WindowPixels(dlg), PixelsInApplicationStyle(dlg)), QString());
    }
}

// On a face that is not one colour the readouts are painted, face and panel, not copied; the window
// still equals the application style's painting.
void TestScreenRatios::paintsTheReadoutsOnAShadedFaceAsTheApplicationStyleDoes()
{
    ShownDialog fixture;
    CCircuitDlg& dlg = fixture.dlg;
    QLinearGradient gradient(0, 0, 0, dlg.height());
    gradient.setColorAt(0, QColor(240, 240, 240));
    gradient.setColorAt(1, QColor(200, 200, 220));
    QPalette palette = dlg.palette();
    palette.setBrush(QPalette::Window, gradient);
    dlg.setPalette(palette);
    QApplication::processEvents();
    const QString szR = fixture.Text(IDC_EDIT_R);
    fixture.Slider(IDC_SLIDER_R)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(fixture.Text(IDC_EDIT_R) != szR);
    QApplication::processEvents();
    const QImage stepped = WindowPixels(dlg);
    QCOMPARE(FirstDifference(stepped, PixelsInApplicationStyle(dlg)), QString());
}

QTEST_MAIN(TestScreenRatios)
#include "tst_screen_ratios.moc"
