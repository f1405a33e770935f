#include "ui/window_zoom.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <QApplication>
#include <QBackingStore>
#include <QMargins>
#include <QPixmapCache>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace window_zoom {

namespace {

double g_dZoom = 1.0;

void ZoomScreen(QScreen* pScreen)
{
    QHighDpiScaling::setScreenFactor(pScreen, g_dZoom);
}

// A window grown past its screen's edge moves back onto it, as far as it fits, its top left corner
// never past the screen's; one that fits stays where it is. Where windows cannot place themselves
// (Wayland), the desktop decides.
void KeepOnScreen(QWindow& window, QSize sizeFrame)
{
    const QRect rcAvailable = window.screen()->availableGeometry();
    const QPoint ptFrame = window.framePosition();
    QPoint ptMoved = ptFrame;
    ptMoved.rx() -= std::max(0, ptFrame.x() + sizeFrame.width() - (rcAvailable.x() + rcAvailable.width()));
    ptMoved.ry() -= std::max(0, ptFrame.y() + sizeFrame.height() - (rcAvailable.y() + rcAvailable.height()));
    ptMoved.rx() = std::max(ptMoved.x(), rcAvailable.x());
    ptMoved.ry() = std::max(ptMoved.y(), rcAvailable.y());
    if (ptMoved != ptFrame)
        window.setFramePosition(ptMoved);
}

} // namespace

double Current()
{
    return g_dZoom;
}

void Set(double dZoom)
{
    static const QMetaObject::Connection s_connection =
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, &ZoomScreen);
    if (dZoom == g_dZoom)
        return;
    g_dZoom = dZoom;
    for (QScreen* pScreen : QGuiApplication::screens())
        ZoomScreen(pScreen);
    // The style draws for the largest ratio of any screen, which Qt keeps once learnt.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    // The style's cached pictures (a slider's groove, a frame) were drawn for the old scale, and
    // are found again by their size in the window's pixels alone.
    QPixmapCache::clear();
    // A window keeps its size in its own pixels, so that its native size grows with the zoom; the
    // native window and the backing store learn of it from the size given again. Then the window
    // hears what it hears when it comes to a screen of another scale: each widget is told, and all
    // of it is painted afresh (the widgets that paint all of their own place too, which a plain
    // repaint would take as still in the backing store).
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        QWindow* pWindow = pWidget->windowHandle();
        if (pWindow == nullptr)
            continue;
        const QSize size = pWidget->size();
        const QMargins margins = pWindow->frameMargins();
        pWindow->resize(size);
        if (pWidget->isVisible())
            KeepOnScreen(*pWindow, size.grownBy(margins));
        if (QBackingStore* pStore = pWidget->backingStore())
            pStore->resize(size);
        emit pWindow->screenChanged(pWindow->screen());
    }
}

} // namespace window_zoom
