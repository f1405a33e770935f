/*
 * Gives assistive tools a numeric view of a CTickSlider taken from the text each position shows.
 * Create hands the interface out for CTickSlider objects alone, and text and currentValue read the
 * thumb's position through ValueText. NumberAt turns any position's text into the number that the
 * range, the step and the setting of the value all rest on. Setting a value moves the thumb
 * through MoveThumbTo, so the dialog hears of it as of a user's drag.
 */
#include "ui/tick_slider_accessible.h"

#include "ui/tick_slider.h"

#include <QLocale>

#include <cmath>

CTickSliderAccessible::CTickSliderAccessible(CTickSlider* pSlider) : QAccessibleWidget(pSlider, QAccessible::Slider)
{
}

QAccessibleInterface* CTickSliderAccessible::Create(const QString& szClassName, QObject* pObject)
{
    // A null return leaves any other class to the other factories.
    if (szClassName != QLatin1String(CTickSlider::staticMetaObject.className()))
        return nullptr;
    auto* pSlider = qobject_cast<CTickSlider*>(pObject);
    return pSlider != nullptr ? new CTickSliderAccessible(pSlider) : nullptr;
}

CTickSlider* CTickSliderAccessible::Slider() const
{
    // The constructor takes only a CTickSlider, so the widget is always one.
    return static_cast<CTickSlider*>(widget());
}

QString CTickSliderAccessible::text(QAccessible::Text eText) const
{
    if (eText == QAccessible::Value)
        return Slider()->ValueText(Slider()->GetPos());
    return QAccessibleWidget::text(eText);
}

void* CTickSliderAccessible::interface_cast(QAccessible::InterfaceType eType)
{
    if (eType == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(eType);
}

double CTickSliderAccessible::NumberAt(int nPosition) const
{
    bool bNumber = false;
    // The C locale reads "." as the decimal point whatever the user's locale; a text that is not
    // wholly a number gives the raw position instead.
    const double dNumber = QLocale::c().toDouble(Slider()->ValueText(nPosition), &bNumber);
    return bNumber ? dNumber : static_cast<double>(nPosition);
}

QVariant CTickSliderAccessible::currentValue() const
{
    return NumberAt(Slider()->GetPos());
}

void CTickSliderAccessible::setCurrentValue(const QVariant& value)
{
    bool bNumber = false;
    const double dWanted = value.toDouble(&bNumber);
    if (!bNumber)
        return;
    CTickSlider* pSlider = Slider();
    int nBest = pSlider->minimum();
    double dBestDistance = std::fabs(NumberAt(nBest) - dWanted);
    // Every position is scanned; only a strictly smaller distance replaces the best, so a tie
    // keeps the lower position.
    for (int nPosition = nBest + 1; nPosition <= pSlider->maximum(); ++nPosition) {
        const double dDistance = std::fabs(NumberAt(nPosition) - dWanted);
        if (dDistance < dBestDistance) {
            nBest = nPosition;
            dBestDistance = dDistance;
        }
    }
    pSlider->MoveThumbTo(nBest);
}

QVariant CTickSliderAccessible::maximumValue() const
{
    return NumberAt(Slider()->maximum());
}

QVariant CTickSliderAccessible::minimumValue() const
{
    return NumberAt(Slider()->minimum());
}

QVariant CTickSliderAccessible::minimumStepSize() const
{
    const CTickSlider* pSlider = Slider();
    double dStep = 0.0;
    // Steps of zero are skipped, so a slider whose positions all show one number reports 0.
    for (int nPosition = pSlider->minimum(); nPosition < pSlider->maximum(); ++nPosition) {
        const double dChange = std::fabs(NumberAt(nPosition + 1) - NumberAt(nPosition));
        if (dChange > 0.0 && (dStep == 0.0 || dChange < dStep))
            dStep = dChange;
    }
    // The difference of two shown numbers carries the rounding of their doubles (0.09999...):
    // readers work out from the step how many decimals to say, so it is given as the number of
    // tenths or hundredths it stands for.
    return QLocale::c().toDouble(QString::number(dStep, 'g', 12));
}
