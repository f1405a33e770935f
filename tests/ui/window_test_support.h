#pragma once

// What several of the window's tests need: the main dialog shown, where its plot lies and whether
// it shows the engine's composite, the About boxes open, the walk through the tab stops, and
// waiting for a menu or a modal dialog that a handler opens inside its own event loop.

#include "plot_rect.h"
#include "ui/about_dlg.h"
#include "ui/circuit_dlg.h"
#include "ui/tick_slider.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

// The bitmap of that number as the build exported it: the file that the resource tests check
// against the pictures' descriptions, read here with Qt's own reader.
[[nodiscard]] inline QImage ExportedBitmap(int nId)
{
    return QImage(QStringLiteral(SINORA_PICTURE_DIR "/bitmap_%1.bmp").arg(nId), "bmp");
}

// The first pixel in which the plot rectangle of a picture of the window, dRatio device pixels to
// each of the window's pixels, differs from the expected picture, described; empty when the
// expected picture has the rectangle's size in device pixels and every pixel is equal.
[[nodiscard]] inline QString PlotDifference(const QImage& window, qreal dRatio, const QImage& expected)
{
    const QRect rcPlot(kPlotRect.topLeft() * dRatio, kPlotRect.size() * dRatio);
    if (expected.size() != rcPlot.size())
        return QStringLiteral("the composite is %1 x %2").arg(expected.width()).arg(expected.height());
    if (!window.rect().contains(rcPlot))
        return QStringLiteral("the picture of the window is %1 x %2").arg(window.width()).arg(window.height());
    const QImage pixels = window.format() == QImage::Format_RGB32 ? window : window.convertToFormat(QImage::Format_RGB32);
    const QImage wanted = expected.format() == QImage::Format_RGB32 ? expected : expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < wanted.height(); ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(pixels.constScanLine(rcPlot.y() + y)) + rcPlot.x();
        const auto* pWanted = reinterpret_cast<const QRgb*>(wanted.constScanLine(y));
        if (std::memcmp(pRow, pWanted, static_cast<std::size_t>(wanted.width()) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < wanted.width(); ++x) {
            if (pRow[x] != pWanted[x])
                return QStringLiteral("plot pixel (%1, %2): window %3, expected %4")
                    .arg(x).arg(y).arg(pRow[x], 8, 16).arg(pWanted[x], 8, 16);
        }
    }
    return {};
}

// The first device pixel in which two pictures differ, described; empty if none.
[[nodiscard]] inline QString FirstDifference(const QImage& image, const QImage& expected)
{
    if (image.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3, expected %4")
                    .arg(x).arg(y).arg(image.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16);
    return {};
}

// The same against the engine's composite, wrapped without a copy.
[[nodiscard]] inline QString PlotDifference(const QImage& window, qreal dRatio, const raster::CSurface& composite)
{
    const QImage image(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                       static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32);
    return PlotDifference(window, dRatio, image);
}

// What happens to a window before its pixels are read.
enum class Before {
    Nothing,
    Repaint, // all of it painted afresh, as after an event that asks for a full paint
};

// The window's pixels in device pixels: its backing store, read without handling any event first.
// (The offscreen platform's screen grab crops to the window's size in its own pixels, so above a
// ratio of 1 it would miss part of the window.)
[[nodiscard]] inline QImage WindowPixels(QWidget& window, Before eBefore = Before::Nothing)
{
    if (eBefore == Before::Repaint)
        window.repaint();
    const auto* pImage = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return pImage != nullptr ? pImage->copy() : QImage();
}

// The About boxes among the top-level windows; only those on screen when bShownOnly.
[[nodiscard]] inline int CountAboutBoxes(bool bShownOnly = false)
{
    int nCount = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        nCount += qobject_cast<CAboutDlg*>(pWidget) != nullptr && (!bShownOnly || pWidget->isVisible()) ? 1 : 0;
    return nCount;
}

// Presses Tab (Shift+Tab when bBackward) on the focused control once per tab stop, the focus
// starting on the first, and describes the first press after which the focus is not on the next
// stop in that direction; empty when it goes round them all and back to the first.
[[nodiscard]] inline QString TabRoundMismatch(const CTemplateDialog& dlg, const std::vector<int>& vecTabStops,
                                              bool bBackward = false)
{
    const std::size_t nStops = vecTabStops.size();
    for (std::size_t i = 1; i <= nStops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, bBackward ? Qt::ShiftModifier : Qt::NoModifier);
        const int nExpected = vecTabStops[(bBackward ? nStops - i : i) % nStops];
        if (QApplication::focusWidget() != dlg.GetDlgItem(nExpected))
            return QStringLiteral("after press %1 the focus is not on control %2").arg(i).arg(nExpected);
    }
    return {};
}

// The centre of a slider's thumb, where a press grabs it.
// Which of the five traces the engine shows, in the order of the trace ids.
inline std::array<bool, waveform::kTraceCount> ShownTraces(const CWaveformPlot& plot)
{
    std::array<bool, waveform::kTraceCount> abShown{};
    for (std::size_t t = 0; t < abShown.size(); ++t)
        abShown[t] = plot.IsShown(static_cast<waveform::Trace>(t));
    return abShown;
}

inline QPoint ThumbCentre(const CTickSlider* pSlider)
{
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = Qt::Horizontal;
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.tickPosition = pSlider->tickPosition();
    option.sliderPosition = pSlider->sliderPosition();
    option.sliderValue = pSlider->value();
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider).center();
}

// The main dialog, created and shown, with the lookups of its controls that tests use most.
struct ShownDialog {
    CCircuitDlg dlg;

    ShownDialog()
    {
        dlg.Create();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

    [[nodiscard]] QWidget* Item(int nId) const { return dlg.GetDlgItem(nId); }
    [[nodiscard]] QString Text(int nId) const { return qobject_cast<QLineEdit*>(Item(nId))->text(); }
    [[nodiscard]] CTickSlider* Slider(int nId) const { return qobject_cast<CTickSlider*>(Item(nId)); }

    // Moves the window to the screen of that index (two_screens.json gives a second one, of another
    // ratio) and waits until the window has its ratio and the plot its size there.
    void MoveToScreen(int nScreen)
    {
        QScreen* pScreen = QGuiApplication::screens().at(nScreen);
        dlg.windowHandle()->setScreen(pScreen);
        dlg.move(pScreen->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(dlg.devicePixelRatio(), pScreen->devicePixelRatio());
        QTRY_COMPARE(dlg.Plot().Width(), qRound(kPlotRect.width() * pScreen->devicePixelRatio()));
    }
};

// Runs fnInside once a T is up as the open menu or the modal dialog. Should none come, whatever is
// up is closed, so that the test fails instead of hanging.
template <class T>
void WhenOpen(std::function<void(T*)> fnInside)
{
    QTimer::singleShot(0, qApp, [fnInside] {
        const auto topmost = [] {
            return QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget();
        };
        T* pWidget = nullptr;
        if (!QTest::qWaitFor([&] { return (pWidget = qobject_cast<T*>(topmost())) != nullptr; }, 5000)) {
            if (QWidget* pOther = topmost())
                pOther->close();
            QFAIL("the expected window did not open");
        }
        fnInside(pWidget);
    });
}
