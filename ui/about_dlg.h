#pragma once

#include "ui/template_dialog.h"

// The About box: the program's icon, title and copyright notice, and OK. It reads and keeps
// nothing; a new one is made for every showing.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT
public:
    CAboutDlg();
};
