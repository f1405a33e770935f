/*
 * Defines the application object and runs the main dialog until it closes.
 */
#include "ui/circuit_app.h"

#include "ui/circuit_dlg.h"

CCircuitApp theApp;

BOOL CCircuitApp::InitInstance(const model::WindowState& stStart)
{
    CCircuitDlg dlg(stStart);
    dlg.DoModal();
    return FALSE;
}
