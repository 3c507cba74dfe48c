#pragma once

#include "ui/control_ref.h"

namespace app {

// Scales the main window's 800 × 600 design once, at creation, to the current screen mode: the
// whole screen when shellState().fullScreen is 1, else 800 × 600. Double arithmetic; every value
// written back is truncated toward zero.
void layoutMainWindow(ui::WindowId mainWindow);

}  // namespace app
