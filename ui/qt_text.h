#pragma once

#include <QString>

#include <string_view>

// The program's texts are UTF-8 string views (res/); Qt takes them as QString.
[[nodiscard]] inline QString ToQString(std::string_view sz)
{
    return QString::fromUtf8(sz.data(), static_cast<qsizetype>(sz.size()));
}
