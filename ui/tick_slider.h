#pragma once

#include <QSlider>
#include <QString>

#include <functional>
#include <vector>

// What a slider notification reports; the codes of a trackbar's scroll notifications.
enum class ScrollCode {
    LineUp,        // one step toward the minimum
    LineDown,      // one step toward the maximum
    PageUp,        // one page toward the minimum
    PageDown,      // one page toward the maximum
    ThumbPosition, // the thumb was let go after a drag
    ThumbTrack,    // the thumb moved while dragged, or the wheel moved it
    Top,           // to the minimum
    Bottom,        // to the maximum
    EndTrack,      // the key or mouse button that moved the slider was released
};

// A horizontal slider with tick marks below it at exactly the positions set with SetTic and at
// no others; it makes none of its own. Every user action reports a notification through Scrolled
// once the new position is in place (GetPos reads it): each step, each page, each movement of a
// dragged thumb, and, when the key or mouse button is released, ThumbPosition after a drag and
// EndTrack in every case, whether or not the position changed. Positions set by the program
// report nothing.
//
// Assistive tools read its value as the text the window shows for the position, given with
// SetValueText, and may set it, which moves the thumb as a user would (CTickSliderAccessible, which
// template dialogs install for their sliders).
class CTickSlider : public QSlider {
    Q_OBJECT
public:
    explicit CTickSlider(QWidget* pParent);

    void SetRangeMin(int nMin);
    void SetRangeMax(int nMax);
    // Adds a tick at nPosition; a position outside the range or already ticked adds nothing.
    void SetTic(int nPosition);
    void SetPos(int nPosition);
    [[nodiscard]] int GetPos() const;
    // Moves the thumb to nPosition (kept within the range) as a user's action does, for assistive
    // tools that set the value: once the new position is in place, reports ThumbPosition and then
    // EndTrack, as a dragged thumb let go there does, whether or not the position changed.
    void MoveThumbTo(int nPosition);

    // How a position reads to a listener; without a function set, as its number.
    void SetValueText(std::function<QString(int)> fnValueText);
    [[nodiscard]] QString ValueText(int nPosition) const;
    // The ticked positions in ascending order.
    [[nodiscard]] const std::vector<int>& Tics() const { return m_vecTics; }

signals:
    void Scrolled(ScrollCode eCode);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private:
    void OnActionTriggered(int nAction);

    std::vector<int> m_vecTics;
    bool m_bButtonDown = false;
    std::function<QString(int)> m_fnValueText;
};
