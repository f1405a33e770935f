#include "ui/pictures.h"

#include <QImageReader>
#include <QString>

namespace pictures {

namespace {

[[nodiscard]] QString IconPath(int nId)
{
    return QStringLiteral(":/res/icon/%1").arg(nId);
}

} // namespace

QImage LoadBitmap(int nId)
{
    // QImageReader rather than QPixmap::load, which would keep a copy in the pixmap cache.
    QImageReader reader(QStringLiteral(":/res/bitmap/%1").arg(nId));
    return reader.read();
}

QSize BitmapSize(int nId)
{
    return QImageReader(QStringLiteral(":/res/bitmap/%1").arg(nId)).size();
}

QIcon LoadIcon(int nId)
{
    const QString szPath = IconPath(nId);
    if (!QImageReader(szPath).canRead())
        return {};
    return QIcon(szPath);
}

QImage LoadIconImage(int nId, int nSize)
{
    QImageReader reader(IconPath(nId));
    do {
        QImage image = reader.read();
        if (image.size() == QSize(nSize, nSize))
            return image;
    } while (reader.jumpToNextImage());
    return {};
}

QImage ForDeviceRatio(const QImage& image, qreal dRatio)
{
    if (image.isNull() || dRatio == 1.0)
        return image;
    QImage scaled = image.scaled(qRound(image.width() * dRatio), qRound(image.height() * dRatio), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    scaled.setDevicePixelRatio(dRatio);
    return scaled;
}

} // namespace pictures
