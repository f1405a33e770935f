/*
 * Converts slider positions into the text a readout or listener gets, through slider_scale's
 * mapping and the readout's number format.
 */
#include "model/sliders.h"

#include "engine/readout_format.h"

namespace model {

int StartPosition()
{
    return slider_scale::PositionOf(kStartValue);
}

std::string ValueText(int nPosition)
{
    return readout::Format(slider_scale::ValueOf(nPosition));
}

std::string ValueTextWithUnit(const SliderInfo& slider, int nPosition)
{
    return ValueText(nPosition) + ' ' + std::string(slider.szUnitWord);
}

} // namespace model
