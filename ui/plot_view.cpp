#include "ui/plot_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A CPlotView reads to assistive tools as a chart rather than as an anonymous filler.
[[nodiscard]] QAccessibleInterface* CreateAccessible(const QString& szClassName, QObject* pObject)
{
    if (szClassName != QLatin1String(CPlotView::staticMetaObject.className()))
        return nullptr;
    auto* pView = qobject_cast<CPlotView*>(pObject);
    return pView != nullptr ? new QAccessibleWidget(pView, QAccessible::Chart) : nullptr;
}

} // namespace

CPlotView::CPlotView(QWidget* pParent) : QWidget(pParent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Installed with the first view; it serves every view after it.
    static const bool s_bFactoryInstalled = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    Q_UNUSED(s_bFactoryInstalled);
}

void CPlotView::SetDescription(const QString& szDescription)
{
    if (szDescription != accessibleDescription())
        setAccessibleDescription(szDescription);
}

void CPlotView::mouseMoveEvent(QMouseEvent* pEvent)
{
    emit MouseMoved(pEvent->position());
    pEvent->ignore();
}

void CPlotView::leaveEvent(QEvent*)
{
    emit MouseLeft();
}
