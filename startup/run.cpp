#include "startup/run.h"

#include "startup/command_line.h"
#include "startup/display_check.h"
#include "ui/circuit_app.h"

#include <QApplication>

#include <cstdio>

int startup::Run(int argc, char* argv[], const std::function<void(QApplication&)>& fnBeforeWindow)
{
    // Both answers come before the application object: --help and --version need no display,
    // and Qt would abort in its constructor if it found none.
    const command_line::Answer answer = command_line::Read(argc, argv);
    if (answer.nExitCode)
        return *answer.nExitCode;
    if (const std::optional<QString> szTried = display_check::FindUnopenedDisplays()) {
        std::fprintf(stderr, "sinora: Sinora needs a graphical display, and could not open %s.\n",
                     szTried->toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    // Links the window to the desktop entry, so the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINORA_APP_ID));
    if (fnBeforeWindow)
        fnBeforeWindow(app);
    theApp.InitInstance(answer.stStart);
    return 0;
}
