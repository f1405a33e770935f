#include "ui/circuit_app.h"

#include "ui/circuit_dlg.h"

CCircuitApp theApp;

BOOL CCircuitApp::InitInstance()
{
    CCircuitDlg dlg;
    dlg.DoModal();
    return FALSE;
}
