#pragma once

#include <string_view>

#include "ui/control.h"
#include "ui/control_ref.h"

// Short ways to the main window's controls for the page viewer's handlers.
namespace reader {

ui::WindowId mainWindow();
ui::Control& mainControl(std::string_view name);
void setEnabled(std::string_view buttonName, bool enabled);

}  // namespace reader
