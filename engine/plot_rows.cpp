#include "engine/waveform_plot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

using waveform::kQuarterPeriod;
using waveform::Sine;

// Beyond this a product names no row of any layer seen from any zero line: 2^32 pixels.
constexpr double kFarOutside = 4294967296.0;
// Below this (2^30) a product's truncation fits an int with room for any zero line, so the fast
// path may form the row itself.
constexpr double kFastProductLimit = 1073741824.0;
// How far from a whole number a product from the angle-sum sines must lie to truncate as the
// value function's own does, relative to the amplitude times the scale. The sines lie within 1.5 of
// zero and differ from the library's by less than 1e-14, so this is more than the difference in
// every column; a wider margin only sends more columns to the value function.
constexpr double kRelativeMargin = 3e-12;

} // namespace

int CWaveformPlot::RowOf(double dValue) const
{
    // The row is m_nCenterY - trunc(value x pixels per unit). A product that is not finite or
    // does not fit an int (Z = 0 makes one) must not reach the conversion, so it is saturated
    // first; the row it gives then lies far off the layer and is clipped away. Every product whose
    // row is an int gives exactly that row.
    const double dProduct = dValue * m_dPixelsPerUnit;
    const double dSafe = std::isnan(dProduct) ? kFarOutside : std::clamp(dProduct, -kFarOutside, kFarOutside);
    const std::int64_t nRow = std::int64_t{m_nCenterY} - static_cast<std::int64_t>(dSafe);
    return static_cast<int>(std::clamp<std::int64_t>(nRow, INT_MIN, INT_MAX));
}

void CWaveformPlot::PrepareSineTables()
{
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    if (m_vSinTheta.size() == nWidth && m_dTableRadiansPerPixel == m_dRadiansPerPixel)
        return;
    m_vSinTheta.resize(nWidth);
    m_vCosTheta.resize(nWidth);
    m_vSinThetaPlusQ.resize(nWidth);
    m_vSinThetaMinusQ.resize(nWidth);
    for (std::size_t x = 0; x < nWidth; ++x) {
        // The same arguments as the value functions', so these are their very sines.
        const double dTheta = static_cast<double>(x) * m_dRadiansPerPixel;
        m_vSinTheta[x] = std::sin(waveform::SineArgument(Sine::Theta, dTheta, m_dPhase));
        m_vCosTheta[x] = std::cos(dTheta);
        m_vSinThetaPlusQ[x] = std::sin(waveform::SineArgument(Sine::ThetaPlusQ, dTheta, m_dPhase));
        m_vSinThetaMinusQ[x] = std::sin(waveform::SineArgument(Sine::ThetaMinusQ, dTheta, m_dPhase));
    }
    m_dTableRadiansPerPixel = m_dRadiansPerPixel;
    m_bPhaseTablesValid = false;
}

void CWaveformPlot::PreparePhaseTables()
{
    PrepareSineTables();
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    if (m_bPhaseTablesValid && m_dTablePhase == m_dPhase)
        return;
    m_vSinLessPhase.resize(nWidth);
    m_vCosLessPhase.resize(nWidth);
    const double dSinPhase = std::sin(m_dPhase);
    const double dCosPhase = std::cos(m_dPhase);
    for (std::size_t x = 0; x < nWidth; ++x) {
        m_vSinLessPhase[x] = m_vSinTheta[x] * dCosPhase - m_vCosTheta[x] * dSinPhase;
        m_vCosLessPhase[x] = m_vCosTheta[x] * dCosPhase + m_vSinTheta[x] * dSinPhase;
    }
    m_dTablePhase = m_dPhase;
    m_bPhaseTablesValid = true;
}

// Fills m_vRows with the row of the trace at every column: exactly the rows of RowOf(Value..(x)).
//
// Sines that do not depend on the circuit come from the tables, bit for bit the value functions'
// own. Sines shifted by the phase are formed from the tables by the angle-sum rule, which differs
// from the library's sine of the rounded argument by less than 1e-14. The truncated product can
// only differ where it lies that close to a whole number; there, and wherever anything is not
// finite or is far off the layer, the row is taken from the value function itself.
void CWaveformPlot::ComputeRows(Trace trace)
{
    PrepareSineTables();
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    m_vRows.resize(nWidth);

    const waveform::Formula formula = waveform::FormulaOf(trace, m_bConstantV != 0);
    const double dAmplitude = AmplitudeOf(formula.eAmplitude);
    const std::vector<double>* pTable = nullptr;
    switch (formula.eSine) {
    case Sine::Theta: pTable = &m_vSinTheta; break;
    case Sine::ThetaPlusQ: pTable = &m_vSinThetaPlusQ; break;
    case Sine::ThetaMinusQ: pTable = &m_vSinThetaMinusQ; break;
    default: break;
    }
    if (pTable != nullptr) {
        // The value function's very sine times its amplitude: the value itself.
        for (std::size_t x = 0; x < nWidth; ++x)
            m_vRows[x] = RowOf((*pTable)[x] * dAmplitude);
        return;
    }

    // Each remaining sine is a * s[x] + b * c[x] for per-column tables s, c and coefficients a, b.
    static const double s_dSinQ = std::sin(kQuarterPeriod);
    static const double s_dCosQ = std::cos(kQuarterPeriod);
    const double* pS = nullptr;
    const double* pC = nullptr;
    double dA = 1.0;
    double dB = 0.0;
    if (formula.eSine == Sine::PlusPhase) {
        // sin(theta + phi) = sin theta cos phi + cos theta sin phi.
        pS = m_vSinTheta.data();
        pC = m_vCosTheta.data();
        dA = std::cos(m_dPhase);
        dB = std::sin(m_dPhase);
    } else {
        // With A = theta - phi: sin A itself, or sin(A +- Q) = sin A cos Q +- cos A sin Q.
        PreparePhaseTables();
        pS = m_vSinLessPhase.data();
        pC = m_vCosLessPhase.data();
        if (formula.eSine != Sine::LessPhase) {
            dA = s_dCosQ;
            dB = formula.eSine == Sine::LessPhasePlusQ ? s_dSinQ : -s_dSinQ;
        }
    }
    const double dMargin = std::fabs(dAmplitude * m_dPixelsPerUnit) * kRelativeMargin;
    for (std::size_t x = 0; x < nWidth; ++x) {
        // For sin A alone, b = 0 adds a zero and changes nothing but the sign of a zero, which
        // truncates to the same row.
        const double dSine = dA * pS[x] + dB * pC[x];
        const double dProduct = (dSine * dAmplitude) * m_dPixelsPerUnit;
        if (std::fabs(dProduct) < kFastProductLimit) {
            const auto nTrunc = static_cast<std::int64_t>(dProduct);
            const double dFraction = std::fabs(dProduct - static_cast<double>(nTrunc));
            if (dFraction > dMargin && dFraction < 1.0 - dMargin) {
                m_vRows[x] = static_cast<int>(std::int64_t{m_nCenterY} - nTrunc);
                continue;
            }
        }
        m_vRows[x] = RowOf(ValueOf(trace, static_cast<double>(x)));
    }
}
