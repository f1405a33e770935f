#pragma once

#include <string_view>

// The window menu's own entries, as both faces name them; "&" marks the key that chooses an entry.
// Its About entry is the string table's (IDS_ABOUTBOX), as the template dialogs have always had it.
namespace model {

inline constexpr std::string_view kCopyPlotEntry = "Copy &Plot";
// Copies the window's state as text (model/state_text.h); the page puts its address before it.
inline constexpr std::string_view kCopyLinkEntry = "Copy &Link";
inline constexpr std::string_view kCloseEntry = "&Close";
// The desktop's zoom (model/zoom.h); the page fits its window to the browser's instead.
inline constexpr std::string_view kZoomInEntry = "Zoom &In";
inline constexpr std::string_view kZoomOutEntry = "Zoom &Out";
inline constexpr std::string_view kActualSizeEntry = "Actual &Size";

} // namespace model
