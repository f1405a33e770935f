#pragma once

#include <QAccessibleWidget>

class CTickSlider;

// What assistive tools see of a CTickSlider: a slider named as the widget is named, whose value
// reads as the window shows it (CTickSlider::ValueText, "1.0") rather than as the raw position
// (100), in its text and as a number, and which a tool can set, moving the thumb as a user would so
// that the dialog hears of it. It knows nothing of what the positions stand for.
class CTickSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CTickSliderAccessible(CTickSlider* pSlider);

    // The interface of a CTickSlider, for QAccessible::installFactory; null for any other class.
    [[nodiscard]] static QAccessibleInterface* Create(const QString& szClassName, QObject* pObject);

    [[nodiscard]] QString text(QAccessible::Text eText) const override;
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType eType) override;

    // The number the window shows for the thumb's position.
    [[nodiscard]] QVariant currentValue() const override;
    // Moves the thumb to the position whose shown number lies nearest to value (the lowest such);
    // a value that is no number changes nothing.
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    // The smallest change of the shown number from one position to the next.
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    [[nodiscard]] CTickSlider* Slider() const;
    // The number in the text shown for nPosition; the position itself if the text holds none.
    [[nodiscard]] double NumberAt(int nPosition) const;
};
