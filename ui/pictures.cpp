#include "ui/pictures.h"

#include <QImageReader>
#include <QString>

namespace pictures {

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
    const QString szPath = QStringLiteral(":/res/icon/%1").arg(nId);
    if (!QImageReader(szPath).canRead())
        return {};
    return QIcon(szPath);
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
