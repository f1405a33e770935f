#include "ui/picture_static.h"

#include "artwork/catalogue.h"
#include "ui/pictures.h"
#include "ui/screen_change.h"

#include <QEvent>
#include <QPixmap>

namespace {

// The device pixels that a widget covers on a screen of dRatio: each edge of its rectangle in the
// window scaled and rounded to the nearest device pixel edge, as Qt clips the widget's painting. A
// widget 26 pixels wide covers 32 or 33 device pixels at 1.25, depending on where it stands.
[[nodiscard]] QSize DeviceSize(const QWidget& widget, qreal dRatio)
{
    const QRect rc(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return {qRound((rc.x() + rc.width()) * dRatio) - qRound(rc.x() * dRatio),
            qRound((rc.y() + rc.height()) * dRatio) - qRound(rc.y() * dRatio)};
}

} // namespace

CPictureStatic::CPictureStatic(double dPictureScale, QWidget* pParent)
    : QLabel(pParent), m_dPictureScale(dPictureScale)
{
    // The picture starts at the static's top-left corner: centred, a picture whose size in the
    // window's pixels is fractional would start between two device pixels.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CPictureStatic::SetBitmap(int nId)
{
    m_eKind = Kind::Bitmap;
    m_nId = nId;
    Draw();
}

void CPictureStatic::SetIcon(int nId, int nSide)
{
    m_eKind = Kind::Icon;
    m_nId = nId;
    m_nIconSide = nSide;
    Draw();
}

bool CPictureStatic::event(QEvent* pEvent)
{
    if (IsScreenChange(*pEvent))
        Draw();
    return QLabel::event(pEvent);
}

void CPictureStatic::Draw()
{
    const qreal dRatio = devicePixelRatio();
    const qreal dScale = dRatio * m_dPictureScale;
    QImage image;
    bool bKeepSize = false;
    switch (m_eKind) {
    case Kind::None:
        return;
    case Kind::Bitmap:
        image = pictures::DrawSwatch(m_nId, DeviceSize(*this, dRatio), dScale);
        bKeepSize = !image.isNull();
        if (!bKeepSize)
            image = pictures::DrawBitmap(m_nId, dScale);
        break;
    case Kind::Icon:
        if (m_nId == artwork::kIconNumber)
            image = pictures::DrawIconImage(qRound(m_nIconSide * dScale));
        break;
    }
    image.setDevicePixelRatio(dRatio);
    Show(image, bKeepSize);
}

void CPictureStatic::Show(const QImage& image, bool bKeepSize)
{
    const QPixmap pixmap = QPixmap::fromImage(image);
    setPixmap(pixmap);
    if (!bKeepSize && !pixmap.isNull())
        resize(qRound(pixmap.width() / pixmap.devicePixelRatio()), qRound(pixmap.height() / pixmap.devicePixelRatio()));
}
