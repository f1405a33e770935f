#pragma once

#include "engine/win_types.h"

// The application: runs the main dialog modally, and the program ends when it closes. It has no
// data of its own and no message loop of its own; QApplication must exist before InitInstance.
class CCircuitApp {
public:
    // Always FALSE: there is nothing to run once the dialog has ended.
    BOOL InitInstance();
};

// The one application object, made before main() runs.
extern CCircuitApp theApp;
