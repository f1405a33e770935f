// Sinora exactly as it starts, with a probe that reports its first complete paint.

#include "first_paint_probe.h"
#include "ui/circuit_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CFirstPaintProbe probe;
    app.installEventFilter(&probe);
    theApp.InitInstance();
    return 0;
}
