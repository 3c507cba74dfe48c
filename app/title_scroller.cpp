/*
 * On each timer tick, redraws the program title on the toolbar's canvas one step further, keeping
 * its position in shellState().titleX so it goes on across ticks and window rebuilds.
 */
#include "app/title_scroller.h"

#include "app/app_info.h"
#include "app/scroll_rules.h"
#include "app/shell_names.h"
#include "app/shell_state.h"
#include "ui/dispatch.h"
#include "ui/surface.h"
#include "ui/windows.h"

namespace app {

namespace {
constexpr int kTitleTop = 10;
}

void scrollTitle(const ui::EventArgs&) {
  const ui::ControlRef canvas = ui::controlNamed(ui::eventSource().window, names::kTitleCanvas);
  // Measured before clearing, in the canvas's current font, for nextTitleX's edge test.
  const int textWidth = ui::textWidth(canvas, kProgramTitle);
  ui::clear(canvas);
  int& x = shellState().titleX;
  x = nextTitleX(x, ui::control(canvas).width(), textWidth);
  ui::setWritePosition(canvas, x, kTitleTop);
  ui::write(canvas, kProgramTitle);
}

}  // namespace app
