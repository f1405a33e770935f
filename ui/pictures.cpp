#include "ui/pictures.h"

#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "res/resource.h"
#include "tools/line_art.h"
#include "tools/palettes.h"
#include "tools/pictures.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace pictures {

namespace {

// The resources carry no file name suffix, so the reader is told each picture's format and not to
// look for another: left to find it out, it loads and asks every image format plugin installed.
void OpenPicture(QImageReader& reader, const QString& szPath, const QByteArray& format)
{
    reader.setFileName(szPath);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

void OpenBitmap(QImageReader& reader, int nId)
{
    OpenPicture(reader, QStringLiteral(":/res/bitmap/%1").arg(nId), QByteArrayLiteral("bmp"));
}

void OpenIcon(QImageReader& reader, int nId)
{
    OpenPicture(reader, QStringLiteral(":/res/icon/%1").arg(nId), QByteArrayLiteral("ico"));
}

// An indexed picture of the generator's as an image of the same indices and palette.
template <std::size_t N>
[[nodiscard]] QImage ToQImage(const picgen::IndexedImage& picture, const std::array<picgen::Rgb, N>& palette)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(N));
    for (const picgen::Rgb& rgb : palette)
        colours.push_back(qRgb(rgb.r, rgb.g, rgb.b));
    image.setColorTable(colours);
    for (int y = 0; y < picture.Height(); ++y) {
        uchar* pRow = image.scanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            pRow[x] = picture.At(x, y);
    }
    return image;
}

} // namespace

QImage LoadBitmap(int nId)
{
    // QImageReader rather than QPixmap::load, which would keep a copy in the pixmap cache.
    QImageReader reader;
    OpenBitmap(reader, nId);
    return reader.read();
}

QSize BitmapSize(int nId)
{
    QImageReader reader;
    OpenBitmap(reader, nId);
    return reader.size();
}

QIcon LoadIcon(int nId)
{
    // Every image the icon file holds, one for each size.
    QImageReader reader;
    OpenIcon(reader, nId);
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    // The application icon also drawn at the sides that its 32 x 32 image takes on screens of the
    // common ratios, so that the window's icon is never an enlarged small one.
    if (nId == IDR_MAINFRAME && !icon.isNull()) {
        for (const int nSide : {40, 48, 56, 64, 80, 96})
            icon.addPixmap(QPixmap::fromImage(DrawIconImage(nSide)));
    }
    return icon;
}

QImage LoadIconImage(int nId, int nSize)
{
    QImageReader reader;
    OpenIcon(reader, nId);
    do {
        QImage image = reader.read();
        if (image.size() == QSize(nSize, nSize))
            return image;
    } while (reader.jumpToNextImage());
    return {};
}

QImage DrawBitmap(int nId, qreal dScale)
{
    if (dScale == 1.0)
        return LoadBitmap(nId);
    if (dScale < 1.0)
        return {};
    if (picgen::SwatchFill(nId))
        return DrawSwatch(nId, QSize(picgen::ScaledSide(picgen::kSwatchSide, dScale),
                                     picgen::ScaledSide(picgen::kSwatchSide, dScale)), dScale);
    // The logo's anti-aliased strokes take tens of milliseconds at the higher ratios, and a paint
    // that reaches the pictures asks for them again: each picture is drawn once for each ratio the
    // window meets (images share their pixels, so a copy handed out costs nothing).
    static std::map<std::pair<int, qreal>, QImage> s_mapDrawn;
    const auto key = std::make_pair(nId, dScale);
    if (const auto it = s_mapDrawn.find(key); it != s_mapDrawn.end())
        return it->second;
    QImage image;
    if (nId == IDB_SCHEMATIC)
        image = ToQImage(picgen::DrawSchematic(dScale), picgen::kStandardPalette);
    else if (nId == IDB_LOGO)
        image = ToQImage(picgen::DrawLogo(dScale), picgen::LogoPalette());
    else
        return {};
    s_mapDrawn.emplace(key, image);
    return image;
}

QImage DrawSwatch(int nId, QSize sizeDevice, qreal dScale)
{
    const std::optional<std::uint8_t> nFill = picgen::SwatchFill(nId);
    if (!nFill || sizeDevice.isEmpty() || dScale < 1.0)
        return {};
    if (dScale == 1.0 && sizeDevice == QSize(picgen::kSwatchSide, picgen::kSwatchSide))
        return LoadBitmap(nId);
    return ToQImage(picgen::DrawSwatch(*nFill, sizeDevice.width(), sizeDevice.height(), picgen::LineWeight(dScale)),
                    picgen::kStandardPalette);
}

QImage DrawIconImage(int nSide)
{
    const picgen::IconImage icon = picgen::DrawScopeIcon(nSide);
    QImage image(nSide, nSide, QImage::Format_ARGB32);
    for (int y = 0; y < nSide; ++y) {
        for (int x = 0; x < nSide; ++x) {
            const picgen::Rgb rgb = picgen::kStandardPalette[icon.colour.At(x, y)];
            image.setPixel(x, y, icon.mask.At(x, y) != 0 ? qRgba(0, 0, 0, 0) : qRgb(rgb.r, rgb.g, rgb.b));
        }
    }
    return image;
}

QImage InkOnClearGround(const QImage& lineArt, const QColor& crInk)
{
    QImage image = lineArt.convertToFormat(QImage::Format_ARGB32);
    const QRgb crLine = crInk.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto* pRow = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pRow[x] = pRow[x] == qRgb(255, 255, 255) ? qRgba(0, 0, 0, 0) : crLine;
    }
    return image;
}

} // namespace pictures
