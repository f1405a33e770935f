// Sinora exactly as it starts, with a probe that reports its first complete paint.

#include "first_paint_probe.h"
#include "startup/run.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CFirstPaintProbe probe;
    return startup::Run(argc, argv, [&probe](QApplication& app) { app.installEventFilter(&probe); });
}
