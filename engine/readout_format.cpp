#include "engine/readout_format.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// A double lies exactly halfway between two tenths only when it is an odd number of quarters
// (0.25, 0.75, 1.25, ...); multiplying by 4 is exact, so the test is too.
[[nodiscard]] bool IsHalfwayBetweenTenths(double dValue)
{
    const double dQuarters = dValue * 4.0;
    return std::isfinite(dQuarters) && std::trunc(dQuarters) == dQuarters && std::fmod(dQuarters, 2.0) != 0.0;
}

// Switches the calling thread to the "C" numeric conventions for its lifetime; a front end may set
// the process locale from the environment (Qt does), which could make "%.1f" write a decimal comma.
class CClassicNumericLocale {
public:
    CClassicNumericLocale() : m_hPrevious(uselocale(ClassicLocale())) {}
    CClassicNumericLocale(const CClassicNumericLocale&) = delete;
    CClassicNumericLocale& operator=(const CClassicNumericLocale&) = delete;
    ~CClassicNumericLocale() { uselocale(m_hPrevious); }

private:
    [[nodiscard]] static locale_t ClassicLocale()
    {
        // Made once and kept for the life of the process.
        static const locale_t s_hClassic = newlocale(LC_ALL_MASK, "C", nullptr);
        return s_hClassic;
    }

    locale_t m_hPrevious;
};

constexpr double kDegreesPerRadian = 57.295779513;

} // namespace

namespace readout {

std::string Format(double dValue)
{
    // C's printf rounds an exact tie to even; one step away from zero makes it round away.
    if (IsHalfwayBetweenTenths(dValue))
        dValue = std::nextafter(dValue, std::copysign(std::numeric_limits<double>::infinity(), dValue));

    const CClassicNumericLocale classic;
    const int nLength = std::snprintf(nullptr, 0, "%.1f", dValue);
    if (nLength <= 0)
        return {};
    std::string szText(static_cast<std::size_t>(nLength), '\0');
    std::snprintf(szText.data(), szText.size() + 1, "%.1f", dValue);
    return szText;
}

double DegreesOf(double dRadians)
{
    return dRadians * kDegreesPerRadian;
}

} // namespace readout
