#pragma once

#include "ui/event.h"

namespace app {

// Tick of the main window's "时钟1": the program's title moves one pixel along the toolbar strip.
void scrollTitle(const ui::EventArgs& args);

}  // namespace app
