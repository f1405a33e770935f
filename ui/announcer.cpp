/*
 * A factory presents the announcer to assistive tools as a notification, and Announce leaves the
 * showing to the event loop, so announcements made before then come as one.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

[[nodiscard]] QAccessibleInterface* CreateAccessible(const QString& szClassName, QObject* pObject)
{
    // Null for any other class leaves that object to Qt's other factories.
    if (szClassName != QLatin1String(CAnnouncer::staticMetaObject.className()))
        return nullptr;
    auto* pAnnouncer = qobject_cast<CAnnouncer*>(pObject);
    return pAnnouncer != nullptr ? new QAccessibleWidget(pAnnouncer, QAccessible::Notification) : nullptr;
}

// Far beyond the top left of any screen.
constexpr int kOffScreen = -10000;

} // namespace

CAnnouncer::CAnnouncer(QWidget* pOwner)
    : QWidget(pOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // A tool window rather than a tooltip: Qt tells assistive tools of no tooltip that shows.
    setGeometry(kOffScreen, kOffScreen, 1, 1);
    // A function-local static installs the factory once, however many announcers are made.
    static const bool s_bFactoryInstalled = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    Q_UNUSED(s_bFactoryInstalled);
}

void CAnnouncer::Announce(const QString& szText)
{
    m_szPending = szText;
    // The show already posted will take this newer text.
    if (m_bPosted)
        return;
    m_bPosted = true;
    QTimer::singleShot(0, this, &CAnnouncer::Show);
}

void CAnnouncer::Show()
{
    m_bPosted = false;
    setAccessibleName(m_szPending);
    // Hiding first makes show() take effect on an already shown window, so each announcement is a
    // fresh showing.
    hide();
    show();
}
