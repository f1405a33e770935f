#include "ui/circuit_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Links the window to the desktop entry, so the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINORA_APP_ID));
    theApp.InitInstance();
    return 0;
}
