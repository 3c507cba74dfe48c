#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include "app/main_window_layout.h"
#include "app/process_control.h"
#include "app/scroll_rules.h"
#include "app/start_window.h"
#include "app/shell_state.h"
#include "reader/page_change_steps.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace app {

void onMainWindowCreated(const ui::EventArgs&) {
  const ui::WindowId main = ui::eventSource().window;
  reader::runWindowStartSteps();
  setLoadingPictureVisible(false);
  layoutMainWindow(main);
}

namespace {
bool switchingMode = false;
}

void onMainWindowClosing(const ui::EventArgs&) {
  // A sentence must not go on sounding over the start window; a screen-mode switch reopens the
  // book at once and leaves it be.
  if (!switchingMode) ui::stopAllClips();
}

void toggleFullScreen(const ui::EventArgs&) {
  ShellState& state = shellState();
  state.fullScreenClicks += 1;
  setLoadingPictureVisible(true);
  const double r = std::fmod(static_cast<double>(state.fullScreenClicks), 2.0);
  state.fullScreen = std::abs(r) <= kTolerance ? 0 : 1;
  const ui::WindowId main = ui::eventSource().window;
  ui::closeWindow(main);
  // The queued close runs inside the load.
  struct Switching {
    Switching() { switchingMode = true; }
    ~Switching() { switchingMode = false; }
  };
  Switching switching;
  ui::loadWindow(main, /*modal=*/true, /*parent=*/0);
}

void exitProgram(const ui::EventArgs&) { processControl().exitNow(0); }

}  // namespace app
