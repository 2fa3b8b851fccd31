#pragma once

namespace settings_dialog {

// Configuration mode: creates the settings dialog frmProp, whose load reads
// the settings file beside the program, shows it modally and returns when
// the window is gone (closed by its close box). OK and Cancel end the
// program themselves.
void runSettingsDialog();

} // namespace settings_dialog
