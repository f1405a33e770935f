/*
 * Builds the one sentence shown when the plot's layers cannot be made.
 */
#include "model/plot_message.h"

namespace model {

std::string CannotDrawPlot(std::string_view szGiver)
{
    return "Sinora cannot draw its plot: " + std::string(szGiver) + " did not give it the memory it needs.";
}

} // namespace model
