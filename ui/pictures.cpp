#include "ui/pictures.h"

#include "artwork/catalogue.h"
#include "artwork/line_art.h"
#include "artwork/pictures.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include <compare>
#include <map>
#include <span>

namespace pictures {

namespace {

// What a picture in the cache is: its kind and number, its size in device pixels, the weight of a
// swatch's border, and the ink of line art on the face.
enum class Kind {
    Indexed,
    Face,
    Icon,
};

struct Key {
    Kind eKind;
    int nId;
    int nWidth;
    int nHeight;
    int nWeight;
    QRgb crInk;
    friend auto operator<=>(const Key&, const Key&) = default;
};

// The one cache. The logo's anti-aliased strokes take tens of milliseconds at the higher ratios;
// everything else is drawn once for the same reason that it is small (images share their pixels,
// so a copy handed out costs nothing).
[[nodiscard]] std::map<Key, QImage>& Cache()
{
    static std::map<Key, QImage> s_mapDrawn;
    return s_mapDrawn;
}

template <class Draw>
QImage Cached(const Key& key, Draw fnDraw)
{
    std::map<Key, QImage>& mapDrawn = Cache();
    if (const auto it = mapDrawn.find(key); it != mapDrawn.end())
        return it->second;
    QImage image = fnDraw();
    if (!image.isNull())
        mapDrawn.emplace(key, image);
    return image;
}

// A picture of artwork/'s as an image of the same indices and palette.
[[nodiscard]] QImage ToQImage(const artwork::IndexedImage& picture, std::span<const artwork::Rgb> palette)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(palette.size()));
    for (const artwork::Rgb& rgb : palette)
        colours.push_back(qRgb(rgb.r, rgb.g, rgb.b));
    image.setColorTable(colours);
    for (int y = 0; y < picture.Height(); ++y) {
        uchar* pRow = image.scanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            pRow[x] = picture.At(x, y);
    }
    return image;
}

// The application icon: the sizes its icon file holds, and any other drawn when asked for. Qt asks
// for a pixmap of the size times the device pixel ratio on screens of more than one device pixel to
// a pixel.
class CScopeIconEngine final : public QIconEngine {
public:
    void paint(QPainter* pPainter, const QRect& rc, QIcon::Mode eMode, QIcon::State eState) override
    {
        const qreal dRatio = pPainter->device()->devicePixelRatio();
        QPixmap pixmap = scaledPixmap(rc.size() * dRatio, eMode, eState, dRatio);
        pixmap.setDevicePixelRatio(dRatio);
        pPainter->drawPixmap(rc.topLeft(), pixmap);
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*eMode*/, QIcon::State /*eState*/) override
    {
        const int nSide = std::min(size.width(), size.height());
        return {nSide, nSide};
    }

    // The icon drawn at the side that fits the size; below the smallest side it is drawn at, the
    // smallest made smaller.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*eMode*/, QIcon::State /*eState*/) override
    {
        const int nSide = std::min(size.width(), size.height());
        if (nSide <= 0)
            return {};
        if (nSide < artwork::kSmallestIconSide)
            return QPixmap::fromImage(DrawIconImage(artwork::kSmallestIconSide))
                .scaled(nSide, nSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(DrawIconImage(nSide));
    }

    QList<QSize> availableSizes(QIcon::Mode /*eMode*/, QIcon::State /*eState*/) override
    {
        QList<QSize> listSizes;
        for (const int nSide : artwork::kIconSides)
            listSizes.push_back(QSize(nSide, nSide));
        return listSizes;
    }

    QString key() const override { return QStringLiteral("sinora-scope"); }
    QIconEngine* clone() const override { return new CScopeIconEngine; }
};

} // namespace

QSize BitmapSize(int nId)
{
    const artwork::Bitmap* pBitmap = artwork::FindBitmap(nId);
    if (pBitmap == nullptr)
        return {};
    const artwork::Size size = artwork::SizeOf(*pBitmap);
    return {size.nWidth, size.nHeight};
}

QImage DrawBitmap(int nId, qreal dScale)
{
    const artwork::Bitmap* pBitmap = artwork::FindBitmap(nId);
    if (pBitmap == nullptr || dScale < 1.0)
        return {};
    const QSize size = BitmapSize(nId);
    return Cached({Kind::Indexed, nId, artwork::ScaledSide(size.width(), dScale), artwork::ScaledSide(size.height(), dScale),
                   artwork::LineWeight(dScale), 0},
                  [&] { return ToQImage(artwork::Draw(*pBitmap, dScale), pBitmap->palette); });
}

QImage DrawSwatch(int nId, QSize sizeDevice, qreal dScale)
{
    const artwork::Bitmap* pBitmap = artwork::FindBitmap(nId);
    if (pBitmap == nullptr || pBitmap->eArt != artwork::Art::Swatch || sizeDevice.isEmpty() || dScale < 1.0)
        return {};
    return Cached({Kind::Indexed, nId, sizeDevice.width(), sizeDevice.height(), artwork::LineWeight(dScale), 0},
                  [&] {
                      return ToQImage(artwork::DrawFilling(*pBitmap, sizeDevice.width(), sizeDevice.height(), dScale),
                                      pBitmap->palette);
                  });
}

QImage DrawForFace(int nId, qreal dScale, const QColor& crInk)
{
    const artwork::Bitmap* pBitmap = artwork::FindBitmap(nId);
    if (pBitmap == nullptr || dScale < 1.0)
        return {};
    const bool bLineArt = pBitmap->eArt == artwork::Art::Schematic;
    const QRgb crLine = bLineArt ? crInk.rgba() : 0;
    const QImage picture = DrawBitmap(nId, dScale);
    return Cached({Kind::Face, nId, picture.width(), picture.height(), artwork::LineWeight(dScale), crLine}, [&] {
        // Premultiplied, the format a paint draws without converting; every pixel is opaque or
        // wholly clear, so its values are the colours themselves.
        QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb crKey = pBitmap->nKey >= 0 ? picture.color(pBitmap->nKey) : 0;
        for (int y = 0; y < image.height(); ++y) {
            auto* pRow = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (bLineArt)
                    pRow[x] = pRow[x] == qRgb(255, 255, 255) ? qRgba(0, 0, 0, 0) : crLine;
                else if (pBitmap->nKey >= 0 && pRow[x] == crKey)
                    pRow[x] = qRgba(0, 0, 0, 0);
            }
        }
        return image;
    });
}

QImage DrawIconImage(int nSide)
{
    if (nSide < artwork::kSmallestIconSide)
        return {};
    return Cached({Kind::Icon, artwork::kIconNumber, nSide, nSide, 1, 0}, [nSide] {
        const artwork::IconImage icon = artwork::DrawScopeIcon(nSide);
        QImage image(nSide, nSide, QImage::Format_ARGB32);
        for (int y = 0; y < nSide; ++y) {
            auto* pRow = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < nSide; ++x) {
                const artwork::Rgb rgb = artwork::kStandardPalette[icon.colour.At(x, y)];
                pRow[x] = icon.mask.At(x, y) != 0 ? qRgba(0, 0, 0, 0) : qRgb(rgb.r, rgb.g, rgb.b);
            }
        }
        return image;
    });
}

QIcon LoadIcon(int nId)
{
    return nId == artwork::kIconNumber ? QIcon(new CScopeIconEngine) : QIcon();
}

} // namespace pictures
