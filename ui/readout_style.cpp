#include "ui/readout_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Enough for every readout of the window at once, focused or not, at two positions within a
// device pixel; older pictures are dropped first.
constexpr std::size_t kMaxPanels = 8;

} // namespace

CReadoutStyle::CReadoutStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

CReadoutStyle* CReadoutStyle::Instance()
{
    static QPointer<CReadoutStyle> s_pStyle;
    if (s_pStyle == nullptr) {
        s_pStyle = new CReadoutStyle;
        s_pStyle->setParent(QCoreApplication::instance());
    }
    return s_pStyle;
}

void CReadoutStyle::polish(QWidget* pWidget)
{
    QProxyStyle::polish(pWidget);
    if (qobject_cast<QLineEdit*>(pWidget) != nullptr && pWidget->parentWidget() != nullptr)
        pWidget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CReadoutStyle::unpolish(QWidget* pWidget)
{
    if (qobject_cast<QLineEdit*>(pWidget) != nullptr)
        pWidget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QProxyStyle::unpolish(pWidget);
}

void CReadoutStyle::drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const
{
    const auto* pFrame = qstyleoption_cast<const QStyleOptionFrame*>(pOption);
    const QWidget* pParent = pWidget != nullptr ? pWidget->parentWidget() : nullptr;
    if (eElement != PE_PanelLineEdit || pFrame == nullptr || pParent == nullptr || pOption->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(eElement, pOption, pPainter, pWidget);
        return;
    }
    // The picture is copied pixel for pixel: only under a painter that scales both ways alike and
    // moves, over a face of one colour. Else the face, as the parent paints it, then the panel.
    const QBrush& brFace = pParent->palette().brush(QPalette::Window);
    const QTransform trDevice = pPainter->deviceTransform();
    if (brFace.style() != Qt::SolidPattern || !brFace.isOpaque() || trDevice.type() > QTransform::TxScale ||
        trDevice.m11() != trDevice.m22() || trDevice.m11() <= 0) {
        pPainter->save();
        pPainter->setBrushOrigin(-pWidget->pos());
        pPainter->fillRect(pOption->rect, brFace);
        pPainter->restore();
        QProxyStyle::drawPrimitive(eElement, pOption, pPainter, pWidget);
        return;
    }
    const QPointF ptCorner = trDevice.map(QPointF(pOption->rect.topLeft()));
    const QPointF ptPixel(std::floor(ptCorner.x()), std::floor(ptCorner.y()));
    const PanelKey key{pOption->rect.size(),
                       trDevice.m11(),
                       ptCorner.x() - ptPixel.x(),
                       ptCorner.y() - ptPixel.y(),
                       pOption->palette.cacheKey(),
                       pOption->palette.currentColorGroup(),
                       brFace.color().rgba(),
                       static_cast<int>(pOption->state),
                       pFrame->lineWidth,
                       static_cast<int>(pOption->direction)};
    // One picture pixel to each device pixel, from the device pixel that holds the corner.
    pPainter->drawImage(trDevice.inverted().map(ptPixel), PanelPicture(key, *pFrame, pWidget));
}

const QImage& CReadoutStyle::PanelPicture(const PanelKey& key, const QStyleOption& option, const QWidget* pWidget) const
{
    const auto it = std::find_if(m_vecPanels.begin(), m_vecPanels.end(),
                                 [&key](const Panel& panel) { return panel.key == key; });
    if (it != m_vecPanels.end()) {
        std::rotate(m_vecPanels.begin(), it, it + 1);
        return m_vecPanels.front().image;
    }

    // The face, then the panel over it as the style paints it at the same place within a device
    // pixel: the same device pixels as on the window, moved by whole pixels.
    const QSize sizeDevice(static_cast<int>(std::ceil(key.dPhaseX + key.size.width() * key.dRatio)),
                           static_cast<int>(std::ceil(key.dPhaseY + key.size.height() * key.dRatio)));
    QImage image(sizeDevice, QImage::Format_ARGB32_Premultiplied);
    image.fill(key.crFace);
    {
        QPainter painter(&image);
        painter.setTransform(QTransform(key.dRatio, 0, 0, key.dRatio, key.dPhaseX, key.dPhaseY)
                                 .translate(-option.rect.left(), -option.rect.top()));
        baseStyle()->drawPrimitive(PE_PanelLineEdit, &option, &painter, pWidget);
    }
    image.setDevicePixelRatio(key.dRatio);

    if (m_vecPanels.size() == kMaxPanels)
        m_vecPanels.pop_back();
    m_vecPanels.insert(m_vecPanels.begin(), Panel{key, std::move(image)});
    return m_vecPanels.front().image;
}
