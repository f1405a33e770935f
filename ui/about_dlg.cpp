/*
 * Builds the About box from its resource template with no parent.
 */
#include "ui/about_dlg.h"

CAboutDlg::CAboutDlg() : CTemplateDialog(res::AboutDialogTemplate(), nullptr)
{
}
