#include "startup/display_check.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Qt's own choice on Linux: QT_QPA_PLATFORM if it is set, a list separated by ';', each entry a
// name with ':'-separated options; otherwise Wayland first where WAYLAND_DISPLAY is set or the
// session says it is Wayland, then X11, which is also this build of Qt's default platform and so
// is tried even where DISPLAY is not set.
[[nodiscard]] QList<QByteArray> PlatformsQtTries()
{
    QList<QByteArray> listNames;
    if (const QByteArray szChosen = qgetenv("QT_QPA_PLATFORM"); !szChosen.isEmpty()) {
        for (const QByteArray& szEntry : szChosen.split(';')) {
            if (const QByteArray szName = szEntry.split(':').front().toLower(); !szName.isEmpty())
                listNames.append(szName);
        }
        return listNames;
    }
    if (qEnvironmentVariableIsSet("DISPLAY"))
        listNames.append("xcb");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        listNames.prepend("wayland");
    if (!listNames.contains("xcb"))
        listNames.append("xcb");
    return listNames;
}

// Connects to the X server that DISPLAY names, as Qt's xcb platform does, and disconnects again.
[[nodiscard]] bool CanOpenX(QString& szTried)
{
    const QByteArray szDisplay = qgetenv("DISPLAY");
    szTried = szDisplay.isEmpty() ? QStringLiteral("an X display (DISPLAY is not set)")
                                  : QStringLiteral("the X display \"%1\"").arg(QString::fromLocal8Bit(szDisplay));
    if (szDisplay.isEmpty())
        return false;
    xcb_connection_t* pConnection = xcb_connect(szDisplay.constData(), nullptr);
    const bool bOpened = xcb_connection_has_error(pConnection) == 0;
    xcb_disconnect(pConnection);
    return bOpened;
}

// Connects to the compositor's socket, where libwayland's client would look for it, and closes
// it again.
[[nodiscard]] bool CanOpenWayland(QString& szTried)
{
    // A socket handed down by the compositor that started this process.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray szName = qgetenv("WAYLAND_DISPLAY");
    if (szName.isEmpty())
        szName = "wayland-0";
    szTried = QStringLiteral("the Wayland display \"%1\"").arg(QString::fromLocal8Bit(szName));
    QByteArray szPath = szName;
    if (!szName.startsWith('/')) {
        const QByteArray szRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (szRuntimeDir.isEmpty()) {
            szTried += QStringLiteral(" (XDG_RUNTIME_DIR is not set)");
            return false;
        }
        szPath = szRuntimeDir + '/' + szName;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(szPath.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, szPath.constData(), static_cast<std::size_t>(szPath.size()));
    const int nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nSocket < 0)
        return false;
    const bool bOpened = connect(nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(nSocket);
    return bOpened;
}

} // namespace

std::optional<QString> display_check::FindUnopenedDisplays()
{
    QStringList listTried;
    for (const QByteArray& szPlatform : PlatformsQtTries()) {
        QString szTried;
        bool bOpened = true;
        if (szPlatform == "xcb")
            bOpened = CanOpenX(szTried);
        else if (szPlatform.startsWith("wayland"))
            bOpened = CanOpenWayland(szTried);
        if (bOpened)
            return std::nullopt;
        listTried.append(szTried);
    }
    // An empty QT_QPA_PLATFORM list names no display: Qt's own complaint about it says more.
    if (listTried.isEmpty())
        return std::nullopt;
    return listTried.join(QStringLiteral(" nor "));
}
