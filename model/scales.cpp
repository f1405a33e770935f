/*
 * Turns a full scale into words: the name of the button that sets exactly that value, else the
 * readout's number.
 */
#include "model/scales.h"

#include "engine/readout_format.h"

namespace model {

std::string ScaleName(double dFullScale)
{
    for (const ScaleInfo& scale : kScales) {
        if (scale.dFullScale == dFullScale)
            return "scale " + std::string(scale.szName);
    }
    return "full scale " + readout::Format(dFullScale);
}

} // namespace model
