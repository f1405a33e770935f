#include "engine/waveform_plot.h"

#include "raster/simd_clones.h"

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

// The rows m_nCenterY - trunc(((a s[x] + b c[x]) x amplitude) x pixels per unit), computed without
// a branch so that the compiler can do several columns at once; pSlow[x] is set where the row must
// come from the value function instead: where the product is not finite or not below
// kFastProductLimit, or where it lies within dMargin of a whole number (a negative margin takes
// every finite product as exact). Below kFastProductLimit the truncation fits an int, and so does
// the row, for any zero line of a layer that can be made. Returns whether any row must come from the
// value function.
SINORA_VECTOR_CLONES bool RowsFromSines(const double* __restrict pS, const double* __restrict pC, double dA, double dB,
                                        double dAmplitude, double dPixelsPerUnit, int nCenterY, double dMargin,
                                        std::size_t nWidth, int* __restrict pRows, int* __restrict pSlow)
{
    int nAnySlow = 0;
    for (std::size_t x = 0; x < nWidth; ++x) {
        const double dSine = dA * pS[x] + dB * pC[x];
        const double dProduct = (dSine * dAmplitude) * dPixelsPerUnit;
        const int bNear = std::fabs(dProduct) < kFastProductLimit;
        const double dSafe = bNear ? dProduct : 0.5;
        const int nTrunc = static_cast<int>(dSafe);
        const double dFraction = std::fabs(dSafe - static_cast<double>(nTrunc));
        pRows[x] = nCenterY - nTrunc;
        const int bSlow = (bNear ^ 1) | (dFraction <= dMargin) | (dFraction >= 1.0 - dMargin);
        pSlow[x] = bSlow;
        nAnySlow |= bSlow;
    }
    return nAnySlow != 0;
}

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

// A sine per column as a * s[x] + b * c[x], from the tables s and c: the tables of the formula's own
// sine with a = 1 and b = 0, or a pair of tables and the angle-sum coefficients. The margin is how
// close to a whole number a product may lie before its row must come from the value function; a
// negative one takes every finite product as exact, as the formula's own tables give it.
CWaveformPlot::SineTerms CWaveformPlot::SineTermsOf(waveform::Sine eSine, double dAmplitude)
{
    static const double s_dSinQ = std::sin(kQuarterPeriod);
    static const double s_dCosQ = std::cos(kQuarterPeriod);
    SineTerms terms{m_vSinTheta.data(), m_vCosTheta.data(), 1.0, 0.0, -1.0};
    switch (eSine) {
    case Sine::Theta: break;
    case Sine::ThetaPlusQ: terms.pS = m_vSinThetaPlusQ.data(); break;
    case Sine::ThetaMinusQ: terms.pS = m_vSinThetaMinusQ.data(); break;
    case Sine::PlusPhase:
        // sin(theta + phi) = sin theta cos phi + cos theta sin phi.
        terms.dA = std::cos(m_dPhase);
        terms.dB = std::sin(m_dPhase);
        terms.dMargin = std::fabs(dAmplitude * m_dPixelsPerUnit) * kRelativeMargin;
        break;
    case Sine::LessPhase:
    case Sine::LessPhasePlusQ:
    case Sine::LessPhaseMinusQ:
        // With A = theta - phi: sin A itself, or sin(A +- Q) = sin A cos Q +- cos A sin Q.
        PreparePhaseTables();
        terms.pS = m_vSinLessPhase.data();
        terms.pC = m_vCosLessPhase.data();
        if (eSine != Sine::LessPhase) {
            terms.dA = s_dCosQ;
            terms.dB = eSine == Sine::LessPhasePlusQ ? s_dSinQ : -s_dSinQ;
        }
        terms.dMargin = std::fabs(dAmplitude * m_dPixelsPerUnit) * kRelativeMargin;
        break;
    }
    return terms;
}

// Where the fast computation could not vouch for a row, takes the row of the value function.
void CWaveformPlot::TakeSlowRowsFromValues(Trace trace)
{
    const std::size_t nWidth = m_vRows.size();
    for (std::size_t x = 0; x < nWidth; ++x) {
        if (m_vSlowRows[x] != 0)
            m_vRows[x] = RowOf(ValueOf(trace, static_cast<double>(x)));
    }
}

// Fills m_vRows with the row of the trace at every column: exactly the rows of RowOf(Value..(x)).
//
// Sines that do not depend on the circuit come from the tables, bit for bit the value functions'
// own; times 1 plus 0 times another table they stay the same (but for the sign of a zero, which
// truncates to the same row). Sines shifted by the phase are formed from the tables by the
// angle-sum rule, which differs from the library's sine of the rounded argument by less than
// 1e-14. The truncated product can only differ where it lies that close to a whole number; there,
// and wherever anything is not finite or is far off the layer, the row is taken from the value
// function itself.
void CWaveformPlot::ComputeRows(Trace trace)
{
    PrepareSineTables();
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    m_vRows.resize(nWidth);
    m_vSlowRows.resize(nWidth);

    const waveform::Formula formula = waveform::FormulaOf(trace, m_bConstantV != 0);
    const double dAmplitude = AmplitudeOf(formula.eAmplitude);
    const SineTerms terms = SineTermsOf(formula.eSine, dAmplitude);
    if (RowsFromSines(terms.pS, terms.pC, terms.dA, terms.dB, dAmplitude, m_dPixelsPerUnit, m_nCenterY, terms.dMargin,
                      nWidth, m_vRows.data(), m_vSlowRows.data()))
        TakeSlowRowsFromValues(trace);
}
