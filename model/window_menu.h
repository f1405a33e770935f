#pragma once

#include <string_view>

// The window menu's own entries, as both faces name them; "&" marks the key that chooses an entry.
// Its About entry is the string table's (IDS_ABOUTBOX), as the template dialogs have always had it.
namespace model {

inline constexpr std::string_view kCopyPlotEntry = "Copy &Plot";
inline constexpr std::string_view kCloseEntry = "&Close";

} // namespace model
