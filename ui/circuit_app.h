#pragma once

#include "engine/win_types.h"
#include "model/window_state.h"

// The application: runs the main dialog modally, and the program ends when it closes. It has no
// data of its own and no message loop of its own; QApplication must exist before InitInstance.
class CCircuitApp {
public:
    // Runs the dialog from stStart. Always FALSE: there is nothing to run once the dialog has ended.
    BOOL InitInstance(const model::WindowState& stStart = model::StartWindowState());
};

// The one application object, made before main() runs.
extern CCircuitApp theApp;
