#include "engine/readout_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// The fewest significant digits of dPositive that read back as it, in "%e" form ("1.25e-05"). At
// each count the nearest digits are tried, then the next ones up: just above a power of two the
// doubles below lie twice as close as those above, so the nearest may miss where those still read
// back. Seventeen digits always do. The caller holds the "C" conventions.
[[nodiscard]] std::string ShortestScientific(double dPositive)
{
    char achText[40];
    for (int nPrecision = 0;; ++nPrecision) {
        std::snprintf(achText, sizeof achText, "%.*e", nPrecision, dPositive);
        if (nPrecision == 16 || std::strtod(achText, nullptr) == dPositive)
            return achText;
        std::string szUp(achText);
        std::size_t i = szUp.find('e');
        bool bCarry = true;
        while (bCarry && i-- > 0) {
            if (szUp[i] == '.')
                continue;
            bCarry = szUp[i] == '9';
            szUp[i] = bCarry ? '0' : static_cast<char>(szUp[i] + 1);
        }
        if (!bCarry && std::strtod(szUp.c_str(), nullptr) == dPositive)
            return szUp;
    }
}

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

std::string ShortestText(double dValue)
{
    if (std::isnan(dValue))
        return "nan";
    if (std::isinf(dValue))
        return dValue < 0.0 ? "-inf" : "inf";
    if (dValue == 0.0)
        return "0";
    std::string szScientific;
    {
        const CClassicNumericLocale classic;
        szScientific = ShortestScientific(std::fabs(dValue));
    }
    // The digits without the point or trailing zeros, and the power of ten of the first.
    const std::size_t nE = szScientific.find('e');
    std::string szDigits = szScientific.substr(0, nE);
    szDigits.erase(std::remove(szDigits.begin(), szDigits.end(), '.'), szDigits.end());
    while (szDigits.size() > 1 && szDigits.back() == '0')
        szDigits.pop_back();
    const int nExponent = std::atoi(szScientific.c_str() + nE + 1);
    const int nDigits = static_cast<int>(szDigits.size());
    const int nPoint = nExponent + 1;

    const std::string szExponent = std::to_string(std::abs(nExponent));
    const int nDecimalLength = nPoint <= 0 ? 2 - nPoint + nDigits : nPoint >= nDigits ? nPoint : nDigits + 1;
    const int nExponentLength = nDigits + (nDigits > 1 ? 1 : 0) + 2 + std::max(2, static_cast<int>(szExponent.size()));
    std::string szText = dValue < 0.0 ? "-" : "";
    if (nDecimalLength <= nExponentLength) {
        if (nPoint <= 0)
            szText += "0." + std::string(static_cast<std::size_t>(-nPoint), '0') + szDigits;
        else if (nPoint >= nDigits)
            szText += szDigits + std::string(static_cast<std::size_t>(nPoint - nDigits), '0');
        else
            szText += szDigits.substr(0, static_cast<std::size_t>(nPoint)) + '.' +
                      szDigits.substr(static_cast<std::size_t>(nPoint));
    } else {
        szText += szDigits.substr(0, 1);
        if (nDigits > 1)
            szText += '.' + szDigits.substr(1);
        szText += nExponent < 0 ? "e-" : "e+";
        szText += (szExponent.size() < 2 ? "0" : "") + szExponent;
    }
    return szText;
}

double DegreesOf(double dRadians)
{
    return dRadians * kDegreesPerRadian;
}

} // namespace readout
