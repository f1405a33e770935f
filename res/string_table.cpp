/*
 * Keeps the program's strings in a fixed table of id and text; LoadString finds an entry by a
 * linear search and gives an empty view for an id the table lacks.
 */
#include <algorithm>
#include <array>

#include "res/dialog_template.h"
#include "res/resource.h"

namespace res {
namespace {

struct StringEntry {
    int nId;
    std::string_view szText;
};

constexpr std::array<StringEntry, 1> kStrings{{
    {IDS_ABOUTBOX, "&About Sinora..."},
}};

} // namespace

std::string_view LoadString(int nId)
{
    const auto it = std::find_if(kStrings.begin(), kStrings.end(),
                                 [nId](const StringEntry& entry) { return entry.nId == nId; });
    return it == kStrings.end() ? std::string_view{} : it->szText;
}

} // namespace res
