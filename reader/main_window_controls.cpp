/*
 * Looks up the main window and its controls by design name, so that page-viewer handlers can reach
 * them in one call.
 */
#include "reader/main_window_controls.h"

#include "reader/main_window_names.h"
#include "ui/design.h"
#include "ui/windows.h"

namespace reader {

ui::WindowId mainWindow() { return ui::windowId(names::kMainWindow); }

ui::Control& mainControl(std::string_view name) { return ui::control(mainWindow(), name); }

void setEnabled(std::string_view buttonName, bool enabled) {
  // The control keeps a disabled flag, so the enabled argument is inverted.
  mainControl(buttonName).setDisabled(!enabled);
}

}  // namespace reader
