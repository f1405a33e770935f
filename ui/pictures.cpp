#include "ui/pictures.h"

#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <QString>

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
