// The yardstick: a bare Qt program that shows an empty dialog of Sinora's size.

#include "first_paint_probe.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CFirstPaintProbe probe;
    app.installEventFilter(&probe);
    QDialog dialog;
    dialog.setFixedSize(629, 380);
    dialog.exec();
    return 0;
}
