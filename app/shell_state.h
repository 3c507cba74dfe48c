#pragma once

namespace app {

// The shell's program-wide numbers. They live as long as the process, start at 0 and outlive every
// main window: the screen mode survives the window being rebuilt, the scroll positions go on.
struct ShellState {
  int fullScreen = 0;        // 1 = full screen, 0 = the 800 × 600 window
  int fullScreenClicks = 0;  // clicks on "全屏" since start; its parity decides fullScreen
  int titleX = 0;            // where the toolbar title is drawn
  int bannerX = 0;           // where the start window's banner is drawn
};

ShellState& shellState();

}  // namespace app
