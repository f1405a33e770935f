// Shows the main dialog as the program starts it and writes its pixels, as the window system
// would show them (its backing store), to the PNG file named by its argument: the window drawn at
// whatever screen scale it is run at (QT_SCALE_FACTOR), for tests to compare another with.

#include "ui/circuit_dlg.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: window_pixels <file.png>\n", stderr);
        return 2;
    }
    CCircuitDlg dlg;
    dlg.Create();
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg))
        return 1;
    const auto* pImage = dynamic_cast<const QImage*>(dlg.backingStore()->paintDevice());
    return pImage != nullptr && pImage->save(QString::fromLocal8Bit(argv[1]), "png") ? 0 : 1;
}
