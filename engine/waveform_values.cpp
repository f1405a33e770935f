#include "engine/waveform_plot.h"

#include <cmath>

namespace {

// A quarter period as the design writes it; slightly larger than the nearest double to pi / 2.
constexpr double kQuarterPeriod = 1.5707963267949;

} // namespace

// Each formula keeps the design's order of operations: the sine's argument is built from left to
// right, and its amplitude is a separate quotient multiplied in last.

double CWaveformPlot::ValueVin(double x) const
{
    const double dTheta = x * m_dRadiansPerPixel;
    if (m_bConstantV)
        return std::sin(dTheta);
    return std::sin(dTheta + m_dPhase) * m_dZ;
}

double CWaveformPlot::ValueIin(double x) const
{
    const double dTheta = x * m_dRadiansPerPixel;
    if (m_bConstantV)
        return std::sin(dTheta - m_dPhase) * (1.0 / m_dZ);
    return std::sin(dTheta);
}

double CWaveformPlot::ValueVR(double x) const
{
    const double dTheta = x * m_dRadiansPerPixel;
    if (m_bConstantV)
        return std::sin(dTheta - m_dPhase) * (m_dR / m_dZ);
    return std::sin(dTheta) * m_dR;
}

double CWaveformPlot::ValueVL(double x) const
{
    const double dTheta = x * m_dRadiansPerPixel;
    if (m_bConstantV)
        return std::sin((dTheta - m_dPhase) + kQuarterPeriod) * (m_dL / m_dZ);
    return std::sin(dTheta + kQuarterPeriod) * m_dL;
}

double CWaveformPlot::ValueVC(double x) const
{
    const double dTheta = x * m_dRadiansPerPixel;
    if (m_bConstantV)
        return std::sin((dTheta - m_dPhase) - kQuarterPeriod) * (1.0 / (m_dZ * m_dC));
    return std::sin(dTheta - kQuarterPeriod) * (1.0 / m_dC);
}
