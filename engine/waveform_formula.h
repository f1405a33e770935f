#pragma once

#include <array>
#include <cstddef>

// The five waveforms as data: for each trace and source mode, which sine of the source angle theta
// and which amplitude make its value. The value functions evaluate the formulas one by one; the
// row computation reads the same table to pick its per-column sine tables. Nothing else knows
// which trace is which formula.
namespace waveform {

// The five traces, in the order in which the composite lays them over the background.
enum class Trace : std::size_t { Vin, Iin, VR, VL, VC };
inline constexpr std::size_t kTraceCount = 5;

// A quarter period as the design writes it; slightly larger than the nearest double to pi / 2.
inline constexpr double kQuarterPeriod = 1.5707963267949;

// The sine's argument, built from left to right as written (phi is the phase, Q the quarter period).
enum class Sine {
    Theta,           // sin(theta)
    ThetaPlusQ,      // sin(theta + Q)
    ThetaMinusQ,     // sin(theta - Q)
    LessPhase,       // sin(theta - phi)
    LessPhasePlusQ,  // sin((theta - phi) + Q)
    LessPhaseMinusQ, // sin((theta - phi) - Q)
    PlusPhase,       // sin(theta + phi)
};

// The amplitude: one quotient, formed on its own and multiplied in last.
enum class Amplitude {
    One,       // 1.0
    Z,         // Z
    R,         // R
    L,         // L
    OneOverC,  // 1.0 / C
    OneOverZ,  // 1.0 / Z
    ROverZ,    // R / Z
    LOverZ,    // L / Z
    OneOverZC, // 1.0 / (Z x C), the product formed first
};

struct Formula {
    Sine eSine;
    Amplitude eAmplitude;
};

// In constant-voltage mode the source voltage is the unit sine and everything else follows the
// current, which lags it by the phase; in constant-current mode the current is the unit sine.
struct TraceFormulas {
    Formula constantV;
    Formula constantI;
};
inline constexpr std::array<TraceFormulas, kTraceCount> kFormulas = {{
    /* Vin */ {{Sine::Theta, Amplitude::One}, {Sine::PlusPhase, Amplitude::Z}},
    /* Iin */ {{Sine::LessPhase, Amplitude::OneOverZ}, {Sine::Theta, Amplitude::One}},
    /* VR  */ {{Sine::LessPhase, Amplitude::ROverZ}, {Sine::Theta, Amplitude::R}},
    /* VL  */ {{Sine::LessPhasePlusQ, Amplitude::LOverZ}, {Sine::ThetaPlusQ, Amplitude::L}},
    /* VC  */ {{Sine::LessPhaseMinusQ, Amplitude::OneOverZC}, {Sine::ThetaMinusQ, Amplitude::OneOverC}},
}};

[[nodiscard]] constexpr Formula FormulaOf(Trace trace, bool bConstantV)
{
    const TraceFormulas& formulas = kFormulas[static_cast<std::size_t>(trace)];
    return bConstantV ? formulas.constantV : formulas.constantI;
}

// The argument of the sine at angle dTheta for the phase dPhase.
[[nodiscard]] constexpr double SineArgument(Sine eSine, double dTheta, double dPhase)
{
    switch (eSine) {
    case Sine::Theta: return dTheta;
    case Sine::ThetaPlusQ: return dTheta + kQuarterPeriod;
    case Sine::ThetaMinusQ: return dTheta - kQuarterPeriod;
    case Sine::LessPhase: return dTheta - dPhase;
    case Sine::LessPhasePlusQ: return (dTheta - dPhase) + kQuarterPeriod;
    case Sine::LessPhaseMinusQ: return (dTheta - dPhase) - kQuarterPeriod;
    case Sine::PlusPhase: return dTheta + dPhase;
    }
    return dTheta;
}

} // namespace waveform
