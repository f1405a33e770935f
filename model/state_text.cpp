/*
 * Reads and writes the window state's text. ReadStateText hands the text to a one-use
 * CStateReader, which starts from StartWindowState() and splits the text on '&'. For each field it
 * either applies the value through the slider, source, scale and show tables or records a
 * StateProblem, leaving the other fields in effect. WriteStateText writes every field in a fixed
 * order, choosing for each slider the shortest decimal that reads back to its position.
 * ProblemText turns a recorded fault into a sentence listing the words the tables accept.
 */
#include "model/state_text.h"

#include "engine/slider_scale.h"

#include <algorithm> // std::find: the browser edition's C++ library has no std::ranges::find
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

namespace model {

namespace {

// ReadField compares these exactly, case included.
constexpr std::string_view kSourceKey = "src";
constexpr std::string_view kScaleKey = "scale";
constexpr std::string_view kShowKey = "show";
constexpr std::string_view kConstantVWord = "v";
constexpr std::string_view kConstantIWord = "i";

// A field is shown in a problem up to this length.
constexpr std::size_t kShownField = 40;

// More digits than this cannot tell two slider positions further apart.
constexpr std::size_t kMaxDigits = 12;

// Both ends are included; ProblemText's BadNumber message writes these bounds out by hand.
constexpr double kMinValue = 0.1;
constexpr double kMaxValue = 10.0;

// Exact powers of ten, for a decimal's point.
constexpr std::array<double, kMaxDigits + 1> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,
                                                          1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// A plain decimal number, "2.2", "10" or ".5", as a double; nothing else (no sign, exponent,
// space, or second point).
[[nodiscard]] std::optional<double> ReadNumber(std::string_view sz)
{
    // Digits gather into an integer and the point only counts those after it: "2.20" gives 220 and
    // 2 decimals, so 220 / 100. With at most 12 digits the integer is exact in a double and
    // nDecimals stays within the table.
    std::uint64_t nMantissa = 0;
    int nDecimals = 0;
    bool bPoint = false;
    std::size_t nDigits = 0;
    for (const char ch : sz) {
        // A second point falls through to the digit test and fails.
        if (ch == '.' && !bPoint) {
            bPoint = true;
            continue;
        }
        if (ch < '0' || ch > '9' || ++nDigits > kMaxDigits)
            return std::nullopt;
        nMantissa = nMantissa * 10 + static_cast<std::uint64_t>(ch - '0');
        nDecimals += bPoint ? 1 : 0;
    }
    // An empty text or a lone "." is refused.
    if (nDigits == 0)
        return std::nullopt;
    // Both are exact, so the quotient is the double nearest the decimal.
    return static_cast<double>(nMantissa) / kPowersOfTen[static_cast<std::size_t>(nDecimals)];
}

// dValue with nDecimals digits after the point, trailing zeros and a bare point dropped.
[[nodiscard]] std::string DecimalText(double dValue, int nDecimals)
{
    // Rounds to whole units of the last decimal, then places the point by hand: 0.47 at 2 decimals
    // gives 47, "047", "0.47"; 1.0 at 1 decimal gives "10", "1.0", then "1" once the zero and
    // point go.
    const double dScale = kPowersOfTen.at(static_cast<std::size_t>(nDecimals));
    std::string sz = std::to_string(static_cast<std::uint64_t>(std::llround(dValue * dScale)));
    if (nDecimals > 0) {
        if (sz.size() <= static_cast<std::size_t>(nDecimals))
            sz.insert(0, static_cast<std::size_t>(nDecimals) + 1 - sz.size(), '0');
        sz.insert(sz.size() - static_cast<std::size_t>(nDecimals), 1, '.');
        sz.erase(sz.find_last_not_of('0') + 1);
        if (sz.back() == '.')
            sz.pop_back();
    }
    return sz;
}

// The value in the fewest decimals that reads back to the position.
[[nodiscard]] std::string PositionText(int nPosition)
{
    const double dValue = slider_scale::ValueOf(nPosition);
    // Tries 0, 1, 2 and more decimals, keeping the first text that parses, lies in range and maps
    // back to nPosition; the range test keeps a value such as 0.12, which reads "0" at 0 decimals,
    // away from NearestPosition's assert.
    for (int nDecimals = 0;; ++nDecimals) {
        std::string sz = DecimalText(dValue, nDecimals);
        const std::optional<double> dRead = ReadNumber(sz);
        if (dRead && *dRead >= kMinValue && *dRead <= kMaxValue && NearestPosition(*dRead) == nPosition)
            return sz;
        // A debug build stops here when 0 to 6 decimals all fail.
        assert(nDecimals < 6);
    }
}

// The parts of szText between separators; empty parts are kept.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view szText, char chSeparator)
{
    // Each separator ends a part: "a&&b" gives "a", "", "b", and an empty text gives one empty
    // part. The parts are views into szText.
    std::vector<std::string_view> vParts;
    for (std::size_t nStart = 0;;) {
        const std::size_t nEnd = szText.find(chSeparator, nStart);
        vParts.push_back(szText.substr(nStart, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nStart));
        if (nEnd == std::string_view::npos)
            return vParts;
        nStart = nEnd + 1;
    }
}

// Read moves its result out, so each instance serves one call; m_vKeys holds views into that
// call's text.
class CStateReader {
public:
    ReadState Read(std::string_view szText)
    {
        // Only what follows the first '#' counts: "page#r=2.2" reads as "r=2.2".
        if (const std::size_t nHash = szText.find('#'); nHash != std::string_view::npos)
            szText.remove_prefix(nHash + 1);
        // The limit applies after the '#' is stripped; over it, nothing is read.
        if (szText.size() > kMaxStateText) {
            Problem(StateFault::TooLong, szText.substr(0, kShownField));
            return std::move(m_read);
        }
        // Empty fields, from "&&" or a trailing "&", are skipped silently.
        for (const std::string_view szField : Split(szText, '&')) {
            if (!szField.empty())
                ReadField(szField);
        }
        return std::move(m_read);
    }

private:
    void Problem(StateFault eFault, std::string_view szField)
    {
        // A 50-character field shows as its first 40 and "...".
        std::string sz(szField.substr(0, kShownField));
        if (szField.size() > kShownField)
            sz += "...";
        m_read.vProblems.push_back({eFault, std::move(sz)});
    }

    void ReadField(std::string_view szField)
    {
        const std::size_t nEquals = szField.find('=');
        if (nEquals == std::string_view::npos) {
            Problem(StateFault::UnknownField, szField);
            return;
        }
        const std::string_view szKey = szField.substr(0, nEquals);
        // The value runs from the first '=', so "r=1=2" gives ReadNumber "1=2", which it refuses.
        const std::string_view szValue = szField.substr(nEquals + 1);
        // Keys are recorded only once matched, before their value is checked: a second "r" is
        // Repeated even after a bad first one, while a repeated unknown key stays UnknownField.
        if (std::find(m_vKeys.begin(), m_vKeys.end(), szKey) != m_vKeys.end()) {
            Problem(StateFault::Repeated, szField);
            return;
        }
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            if (szKey == kSliders[i].szStateKey) {
                m_vKeys.push_back(szKey);
                const std::optional<double> dValue = ReadNumber(szValue);
                if (!dValue || *dValue < kMinValue || *dValue > kMaxValue)
                    Problem(StateFault::BadNumber, szField);
                else
                    m_read.state.anPositions[i] = NearestPosition(*dValue);
                return;
            }
        }
        if (szKey == kSourceKey) {
            m_vKeys.push_back(szKey);
            if (szValue == kConstantVWord || szValue == kConstantIWord)
                m_read.state.bConstantV = szValue == kConstantVWord;
            else
                Problem(StateFault::BadWord, szField);
        } else if (szKey == kScaleKey) {
            m_vKeys.push_back(szKey);
            // The value must be a kScales szStateKey; the state stores that entry's index.
            const auto it = std::find_if(kScales.begin(), kScales.end(),
                                         [szValue](const ScaleInfo& scale) { return scale.szStateKey == szValue; });
            if (it != kScales.end())
                m_read.state.nScale = static_cast<std::size_t>(it - kScales.begin());
            else
                Problem(StateFault::BadWord, szField);
        } else if (szKey == kShowKey) {
            m_vKeys.push_back(szKey);
            ReadShown(szField, szValue);
        } else {
            Problem(StateFault::UnknownField, szField);
        }
    }

    // The whole list or nothing of it.
    void ReadShown(std::string_view szField, std::string_view szValue)
    {
        // Starts all hidden, so "show=" hides every trace.
        std::array<bool, kTraces.size()> abShown{};
        if (!szValue.empty()) {
            for (const std::string_view szName : Split(szValue, ',')) {
                const auto it = std::find_if(kTraces.begin(), kTraces.end(),
                                             [szName](const TraceInfo& trace) { return trace.szStateKey == szName; });
                // One unmatched name, including the empty one from "vin,,vr", leaves the shown
                // traces as they were; a repeated name is harmless.
                if (it == kTraces.end()) {
                    Problem(StateFault::BadWord, szField);
                    return;
                }
                abShown[static_cast<std::size_t>(it - kTraces.begin())] = true;
            }
        }
        m_read.state.abShown = abShown;
    }

    // Fields left out or refused keep their start values.
    ReadState m_read{StartWindowState(), {}};
    std::vector<std::string_view> m_vKeys;
};

} // namespace

WindowState StartWindowState()
{
    WindowState state{};
    state.anPositions.fill(StartPosition());
    state.bConstantV = kStartConstantV;
    state.abShown.fill(kStartShown);
    // Pointer difference gives kStartScale's index in kScales: 0 while it names kScales[0].
    state.nScale = static_cast<std::size_t>(&kStartScale - kScales.data());
    return state;
}

int NearestPosition(double dValue)
{
    assert(dValue >= kMinValue && dValue <= kMaxValue);
    // Compares the clamped position PositionOf gives with the one above it and keeps whichever
    // value lies nearer; a tie keeps the lower, and at kMaxPosition both are the same.
    const int nBelow = std::clamp(slider_scale::PositionOf(dValue), slider_scale::kMinPosition, slider_scale::kMaxPosition);
    const int nAbove = std::min(nBelow + 1, slider_scale::kMaxPosition);
    return std::abs(slider_scale::ValueOf(nAbove) - dValue) < std::abs(slider_scale::ValueOf(nBelow) - dValue) ? nAbove
                                                                                                             : nBelow;
}

ReadState ReadStateText(std::string_view szText)
{
    return CStateReader().Read(szText);
}

std::string WriteStateText(const WindowState& state)
{
    std::string sz;
    for (std::size_t i = 0; i < kSliders.size(); ++i)
        sz += std::string(i == 0 ? "" : "&") + std::string(kSliders[i].szStateKey) + '=' + PositionText(state.anPositions[i]);
    sz += '&' + std::string(kSourceKey) + '=' + std::string(state.bConstantV ? kConstantVWord : kConstantIWord);
    // at() throws for an nScale past kScales.
    sz += '&' + std::string(kScaleKey) + '=' + std::string(kScales.at(state.nScale).szStateKey);
    // The start state's text ends "&src=v&scale=1&show=vin,iin,vr,vl,vc"; with nothing shown it
    // ends "show=", which reads back as all hidden.
    sz += '&' + std::string(kShowKey) + '=';
    bool bFirst = true;
    for (std::size_t i = 0; i < kTraces.size(); ++i) {
        if (state.abShown[i]) {
            sz += std::string(bFirst ? "" : ",") + std::string(kTraces[i].szStateKey);
            bFirst = false;
        }
    }
    return sz;
}

std::string ProblemText(const StateProblem& problem)
{
    // The words each field takes, from the tables that hold them.
    const auto Join = [](auto&& range, auto Word) {
        std::string sz;
        for (const auto& item : range)
            sz += (sz.empty() ? "" : ", ") + std::string(Word(item));
        return sz;
    };
    // Every fault but TooLong opens with the field as Problem cut it.
    const std::string szLeftOut = "Sinora left out \"" + problem.szField + "\" from the state it was given: ";
    switch (problem.eFault) {
    case StateFault::TooLong:
        return "Sinora did not read the state it was given: it is longer than " + std::to_string(kMaxStateText) +
               " characters.";
    case StateFault::UnknownField:
        return szLeftOut + "the fields it knows are " +
               Join(kSliders, [](const SliderInfo& slider) { return slider.szStateKey; }) + ", " +
               std::string(kSourceKey) + ", " + std::string(kScaleKey) + " and " + std::string(kShowKey) + ".";
    case StateFault::Repeated:
        return szLeftOut + "that field was given before.";
    case StateFault::BadNumber:
        return szLeftOut + Join(kSliders, [](const SliderInfo& slider) { return slider.szName; }) +
               " each take a number from 0.1 to 10.";
    case StateFault::BadWord:
        return szLeftOut + std::string(kSourceKey) + " takes " + std::string(kConstantVWord) + " or " +
               std::string(kConstantIWord) + ", " + std::string(kScaleKey) + " one of " +
               Join(kScales, [](const ScaleInfo& scale) { return scale.szStateKey; }) + ", and " +
               std::string(kShowKey) + " the names " + Join(kTraces, [](const TraceInfo& trace) { return trace.szStateKey; }) +
               ".";
    }
    // Reached only for a StateFault value that no case names.
    return {};
}

} // namespace model
