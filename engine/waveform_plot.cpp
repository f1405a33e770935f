#include "engine/waveform_plot.h"

#include <cmath>

CWaveformPlot::~CWaveformPlot()
{
    DeleteLayers();
}

bool CWaveformPlot::CanDraw() const
{
    return m_pDlg != nullptr && m_pDlg->HasWindow();
}

void CWaveformPlot::ComputeImpedance()
{
    // Written as "not at least 0.1" so that a C that is not a number is replaced too.
    if (!(m_dC >= 0.1))
        m_dC = 0.1;
    const double dX = m_dL - (1.0 / m_dC);
    m_dZ = std::sqrt(m_dR * m_dR + dX * dX);
    m_dPhase = std::atan2(dX, m_dR);
    if (CanDraw())
        m_pDlg->ShowImpedance(m_dZ, m_dPhase);
}
