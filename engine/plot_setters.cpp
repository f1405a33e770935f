#include "engine/waveform_plot.h"

// The refresh rules: each setter stores its value, redraws exactly the trace layers whose
// waveform depends on it, composes and has the owner repaint. No setter compares its argument
// with the value held: a repeated call repeats all of its work.

void CWaveformPlot::ComposeAndRefresh()
{
    Compose();
    if (CanDraw())
        m_pDlg->RefreshPlot();
}

// In constant-voltage mode every waveform but the source voltage depends on Z and the phase; in
// constant-current mode only the changed element's voltage and the source voltage do.
void CWaveformPlot::RedrawAfterComponentChange(void (CWaveformPlot::*pDrawOwnLayer)())
{
    if (m_bConstantV) {
        DrawVR();
        DrawVL();
        DrawVC();
        DrawIin();
    } else {
        (this->*pDrawOwnLayer)();
        DrawVin();
    }
}

void CWaveformPlot::SetR(double dR)
{
    m_dR = dR;
    ComputeImpedance();
    RedrawAfterComponentChange(&CWaveformPlot::DrawVR);
    ComposeAndRefresh();
}

void CWaveformPlot::SetL(double dL)
{
    m_dL = dL;
    ComputeImpedance();
    RedrawAfterComponentChange(&CWaveformPlot::DrawVL);
    ComposeAndRefresh();
}

void CWaveformPlot::SetC(double dC)
{
    m_dC = dC;
    ComputeImpedance();
    RedrawAfterComponentChange(&CWaveformPlot::DrawVC);
    ComposeAndRefresh();
}

void CWaveformPlot::SetConstantV(BOOL bConstantV)
{
    m_bConstantV = bConstantV;
    DrawAllTraces();
    ComposeAndRefresh();
}

void CWaveformPlot::SetConstantI(BOOL bConstantI)
{
    m_bConstantV = bConstantI ? FALSE : TRUE;
    DrawAllTraces();
    ComposeAndRefresh();
}

void CWaveformPlot::ShowVin(BOOL bShow)
{
    m_bShowVin = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::ShowIin(BOOL bShow)
{
    m_bShowIin = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::ShowVR(BOOL bShow)
{
    m_bShowVR = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::ShowVL(BOOL bShow)
{
    m_bShowVL = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::ShowVC(BOOL bShow)
{
    m_bShowVC = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::SetFullScale(double dFullScale)
{
    m_dFullScale = dFullScale;
    m_dPixelsPerUnit = static_cast<double>(m_nHeight) / (dFullScale + dFullScale);
    DrawAllTraces();
    ComposeAndRefresh();
}
