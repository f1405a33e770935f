#include "ui/tick_slider.h"

#include "ui/device_lines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <utility>

namespace {

// Length of a tick mark, in pixels at a ratio of 1 and in lines (CDeviceLines) at any other,
// counted up from the slider's bottom row.
constexpr int kTickLength = 3;

[[nodiscard]] ScrollCode CodeOfAction(int nAction)
{
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageUp;
    case QAbstractSlider::SliderToMinimum:
        return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollCode::Bottom;
    default:
        return ScrollCode::ThumbTrack;
    }
}

[[nodiscard]] bool IsNavigationKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

CTickSlider::CTickSlider(QWidget* pParent) : QSlider(Qt::Horizontal, pParent)
{
    // The style places groove and thumb to leave room for ticks below; paintEvent draws them.
    setTickPosition(QSlider::TicksBelow);
    // Reported once the action has moved the position and before the value follows it, which is
    // the position GetPos reads.
    connect(this, &QAbstractSlider::actionTriggered, this, &CTickSlider::OnActionTriggered);
}

void CTickSlider::SetRangeMin(int nMin)
{
    setMinimum(nMin);
}

void CTickSlider::SetRangeMax(int nMax)
{
    setMaximum(nMax);
}

void CTickSlider::SetTic(int nPosition)
{
    if (nPosition < minimum() || nPosition > maximum())
        return;
    const auto it = std::lower_bound(m_vecTics.begin(), m_vecTics.end(), nPosition);
    if (it != m_vecTics.end() && *it == nPosition)
        return;
    m_vecTics.insert(it, nPosition);
    update();
}

void CTickSlider::SetPos(int nPosition)
{
    setValue(nPosition);
}

int CTickSlider::GetPos() const
{
    return sliderPosition();
}

void CTickSlider::MoveThumbTo(int nPosition)
{
    setValue(nPosition);
    emit Scrolled(ScrollCode::ThumbPosition);
    emit Scrolled(ScrollCode::EndTrack);
}

void CTickSlider::SetValueText(std::function<QString(int)> fnValueText)
{
    m_fnValueText = std::move(fnValueText);
}

QString CTickSlider::ValueText(int nPosition) const
{
    return m_fnValueText ? m_fnValueText(nPosition) : QString::number(nPosition);
}

void CTickSlider::OnActionTriggered(int nAction)
{
    emit Scrolled(CodeOfAction(nAction));
}

void CTickSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    // Each tick stands under the centre of the thumb as the style places it at the tick's position,
    // where a one-pixel pen's line through the pixels of the bottom kTickLength rows would lie (half a
    // pixel round each pixel's point), snapped to one line wide and kTickLength lines tall.
    const CDeviceLines lines(painter);
    const qreal dBottomEdge = rect().bottom() + 0.5;
    const int nTop = lines.Y(dBottomEdge, -kTickLength);
    const int nBottom = lines.Y(dBottomEdge, 0);
    const QColor cr = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    for (const int nTic : m_vecTics) {
        option.sliderPosition = nTic;
        const int x = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center().x();
        lines.Fill(painter, lines.X(x - 0.5, 0), nTop, lines.X(x - 0.5, 1), nBottom, cr);
    }
}

void CTickSlider::mousePressEvent(QMouseEvent* pEvent)
{
    QSlider::mousePressEvent(pEvent);
    if (pEvent->isAccepted())
        m_bButtonDown = true;
}

void CTickSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const bool bDragged = isSliderDown();
    QSlider::mouseReleaseEvent(pEvent);
    if (!m_bButtonDown || pEvent->buttons() != Qt::NoButton)
        return;
    m_bButtonDown = false;
    if (bDragged)
        emit Scrolled(ScrollCode::ThumbPosition);
    emit Scrolled(ScrollCode::EndTrack);
}

void CTickSlider::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (pEvent->isAutoRepeat() || !IsNavigationKey(pEvent->key())) {
        QSlider::keyReleaseEvent(pEvent);
        return;
    }
    emit Scrolled(ScrollCode::EndTrack);
}
