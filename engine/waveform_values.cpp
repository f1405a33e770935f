#include "engine/waveform_plot.h"

#include <cmath>

// Each value keeps the design's order of operations: the sine's argument is built from left to
// right, and its amplitude is a separate quotient multiplied in last (waveform_formula.h).

double CWaveformPlot::AmplitudeOf(waveform::Amplitude eAmplitude) const
{
    using waveform::Amplitude;
    switch (eAmplitude) {
    case Amplitude::One: return 1.0;
    case Amplitude::Z: return m_dZ;
    case Amplitude::R: return m_dR;
    case Amplitude::L: return m_dL;
    case Amplitude::OneOverC: return 1.0 / m_dC;
    case Amplitude::OneOverZ: return 1.0 / m_dZ;
    case Amplitude::ROverZ: return m_dR / m_dZ;
    case Amplitude::LOverZ: return m_dL / m_dZ;
    case Amplitude::OneOverZC: return 1.0 / (m_dZ * m_dC);
    }
    return 1.0;
}

double CWaveformPlot::ValueOf(Trace trace, double x) const
{
    const waveform::Formula formula = waveform::FormulaOf(trace, m_bConstantV != 0);
    const double dTheta = x * m_dRadiansPerPixel;
    return std::sin(waveform::SineArgument(formula.eSine, dTheta, m_dPhase)) * AmplitudeOf(formula.eAmplitude);
}
