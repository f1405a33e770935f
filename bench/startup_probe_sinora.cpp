// Sinora exactly as it starts, with a probe that reports its first complete paint.

#include "first_paint_probe.h"
#include "ui/circuit_app.h"
#include "ui/command_line.h"
#include "ui/display_check.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> nExitCode = command_line::Answer(argc, argv))
        return *nExitCode;
    if (display_check::FindUnopenedDisplays())
        return 1;
    QApplication app(argc, argv);
    CFirstPaintProbe probe;
    app.installEventFilter(&probe);
    theApp.InitInstance();
    return 0;
}
