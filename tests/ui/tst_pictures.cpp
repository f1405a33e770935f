/*
 * Each data-driven pair names one bitmap number or icon side from the artwork catalogue in its
 * _data slot. Its test slot then reads the matching exported file and compares it with what the
 * pictures code draws at a ratio of 1. Both sides are converted to ARGB32 first, because QTest's
 * image comparison also checks the format. One slot walks every pixel of two bitmaps drawn for a
 * face with an ink colour. The last slot checks that numbers without that kind of picture give
 * null or empty results.
 */
#include "artwork/catalogue.h"
#include "res/resource.h"
#include "ui/pictures.h"
#include "window_test_support.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

// The window's pictures, drawn at run time, against the files the build exports from the same
// drawing code (which the resource tests check against the pictures' descriptions): at a ratio of 1
// the window shows exactly the bitmaps' pixels, and the icon's own two images.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void drawsEachBitmapAsItsFile_data();
    void drawsEachBitmapAsItsFile();
    void drawsTheIconAsItsFiles_data();
    void drawsTheIconAsItsFiles();
    void clearsOnlyTheLogosKeyAndTheSchematicsGround();
    void drawsNothingForANumberWithoutAPicture();
};

void TestPictures::drawsEachBitmapAsItsFile_data()
{
    QTest::addColumn<int>("nId");
    // Each row is named by the bitmap's number, so a failing row says which bitmap differs.
    for (const artwork::Bitmap& bitmap : artwork::kBitmaps)
        QTest::addRow("%d", bitmap.nNumber) << bitmap.nNumber;
}

void TestPictures::drawsEachBitmapAsItsFile()
{
    QFETCH(int, nId);
    const QImage file = ExportedBitmap(nId).convertToFormat(QImage::Format_ARGB32);
    // Checked before comparing, so an unreadable export fails here and not as a pixel mismatch
    // against a null image.
    QVERIFY(!file.isNull());
    QCOMPARE(pictures::DrawBitmap(nId, 1.0).convertToFormat(QImage::Format_ARGB32), file);
    // The size must match the file without drawing anything, so BitmapSize has to agree with
    // DrawBitmap at ratio 1.
    QCOMPARE(pictures::BitmapSize(nId), file.size());
    // A swatch as its static shows it, filling the bitmap's own size.
    if (artwork::FindBitmap(nId)->eArt == artwork::Art::Swatch)
        QCOMPARE(pictures::DrawSwatch(nId, file.size(), 1.0).convertToFormat(QImage::Format_ARGB32), file);
}

void TestPictures::drawsTheIconAsItsFiles_data()
{
    QTest::addColumn<int>("nSide");
    for (const int nSide : artwork::kIconSides)
        QTest::addRow("%d", nSide) << nSide;
}

void TestPictures::drawsTheIconAsItsFiles()
{
    QFETCH(int, nSide);
    // Each icon side has its own exported PNG, with the side in its name.
    const QImage file =
        QImage(QStringLiteral(SINORA_PICTURE_DIR "/icon_128_%1.png").arg(nSide), "png").convertToFormat(QImage::Format_ARGB32);
    // Guards that the file read is square and of the row's side before its pixels are compared.
    QCOMPARE(file.size(), QSize(nSide, nSide));
    QCOMPARE(pictures::DrawIconImage(nSide), file);
    const QIcon icon = pictures::LoadIcon(IDR_MAINFRAME);
    QVERIFY(icon.availableSizes().contains(QSize(nSide, nSide)));
    // The ratio 1.0 asks the icon for exactly the stored image of that side, so a scaled image
    // from another side would fail here.
    QCOMPARE(icon.pixmap(QSize(nSide, nSide), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), file);
}

void TestPictures::clearsOnlyTheLogosKeyAndTheSchematicsGround()
{
    // The ink given to DrawForFace; for the schematic, every pixel that is not its white ground
    // must come out in exactly this colour.
    const QColor crInk(10, 20, 30);
    struct Case {
        int nId;
        QRgb crClear;
        bool bInked;
    };
    // Logo: its cyan key becomes transparent and every other pixel is kept. Schematic: its white
    // ground becomes transparent and every other pixel is inked.
    for (const Case& test : {Case{IDB_LOGO, qRgb(0, 255, 255), false}, Case{IDB_SCHEMATIC, qRgb(255, 255, 255), true}}) {
        const QImage file = ExportedBitmap(test.nId).convertToFormat(QImage::Format_ARGB32);
        const QImage face = pictures::DrawForFace(test.nId, 1.0, crInk);
        QCOMPARE(face.size(), file.size());
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                const QRgb crFile = file.pixel(x, y);
                // For example, a logo pixel of qRgb(0, 255, 255) is wanted as fully transparent,
                // while a schematic pixel of any other colour is wanted as crInk.
                const QRgb crWanted = crFile == test.crClear ? qRgba(0, 0, 0, 0) : test.bInked ? crInk.rgb() : crFile;
                QCOMPARE(face.pixel(x, y), crWanted);
            }
        }
    }
}

void TestPictures::drawsNothingForANumberWithoutAPicture()
{
    // IDR_MAINFRAME names the icon and not a bitmap, so drawing it as one gives a null image.
    QVERIFY(pictures::DrawBitmap(IDR_MAINFRAME, 1.0).isNull());
    // Even a real bitmap gives no image at a ratio of 0.5.
    QVERIFY(pictures::DrawBitmap(IDB_SCHEMATIC, 0.5).isNull());
    QVERIFY(pictures::DrawSwatch(IDB_LOGO, QSize(26, 26), 1.0).isNull());
    QVERIFY(pictures::DrawForFace(IDC_PLOT_FRAME, 1.0, Qt::black).isNull());
    QVERIFY(pictures::BitmapSize(IDR_MAINFRAME).isEmpty());
    QVERIFY(pictures::LoadIcon(IDB_LOGO).isNull());
    // A side of 15 gives no icon image.
    QVERIFY(pictures::DrawIconImage(15).isNull());
}

// QTEST_MAIN builds a QApplication, which QIcon and QPixmap need before they can make images.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
