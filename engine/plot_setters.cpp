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

// Stores the value, has the owner show the new impedance and redraws the layers whose waveform
// depends on it. In constant-voltage mode every waveform but the source voltage depends on Z and
// the phase; in constant-current mode only the changed element's voltage and the source voltage do.
void CWaveformPlot::SetComponent(double& dComponent, double dValue, Trace ownTrace)
{
    dComponent = dValue;
    ComputeImpedance();
    if (m_bConstantV) {
        DrawVR();
        DrawVL();
        DrawVC();
        DrawIin();
    } else {
        DrawTrace(ownTrace);
        DrawVin();
    }
    ComposeAndRefresh();
}

void CWaveformPlot::SetR(double dR) { SetComponent(m_dR, dR, Trace::VR); }
void CWaveformPlot::SetL(double dL) { SetComponent(m_dL, dL, Trace::VL); }
void CWaveformPlot::SetC(double dC) { SetComponent(m_dC, dC, Trace::VC); }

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

// A change of visibility redraws no layer: every layer is current whether shown or not.
void CWaveformPlot::ShowTrace(Trace trace, BOOL bShow)
{
    TraceOf(trace).bShown = bShow;
    ComposeAndRefresh();
}

void CWaveformPlot::SetFullScale(double dFullScale)
{
    m_dFullScale = dFullScale;
    m_dPixelsPerUnit = static_cast<double>(m_nHeight) / (dFullScale + dFullScale);
    DrawAllTraces();
    ComposeAndRefresh();
}
