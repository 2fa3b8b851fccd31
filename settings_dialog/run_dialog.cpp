/*
 * Creates the settings dialog on the stack and runs it modally until its window closes.
 */
#include "settings_dialog/run_dialog.h"

#include "settings_dialog/frm_prop.h"

namespace settings_dialog {

void runSettingsDialog()
{
    frmProp dialog;
    // exec runs its own event loop and returns only when the dialog finishes; the dialog is
    // destroyed on return.
    dialog.exec();
}

} // namespace settings_dialog
