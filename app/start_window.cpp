/*
 * Handlers of the start window. The two banner timers share moveBanner, which keeps the banner's
 * position in shellState().bannerX so that it survives between ticks; at a turning point one timer
 * stops and the other starts. The start click appends the page controls to the main window's
 * design before loading it.
 */
#include "app/start_window.h"

#include "app/page_controls.h"
#include "app/process_control.h"
#include "app/scroll_rules.h"
#include "app/shell_names.h"
#include "app/shell_state.h"
#include "ui/dispatch.h"
#include "ui/surface.h"
#include "ui/windows.h"

namespace app {

const char* const kBannerText = "欢迎小朋友们和课本一起点读英语：听一听，说一说，玩一玩，快快乐乐学英语！";

namespace {

constexpr int kBannerTop = 4;
constexpr int kBannerPeriodMs = 50;

enum class Direction { Left, Right };

// Clears the banner strip, writes the text one pixel further on and, at a turning point, hands
// over to the other timer (period 0 stops a timer).
void moveBanner(Direction direction) {
  const ui::WindowId window = ui::eventSource().window;
  const ui::ControlRef canvas = ui::controlNamed(window, names::kBannerCanvas);
  // Measured each tick from the canvas's current font, before the strip is cleared and redrawn.
  const int textWidth = ui::textWidth(canvas, kBannerText);
  ui::clear(canvas);
  // A reference, so the new position is written straight back into the shared state.
  int& x = shellState().bannerX;
  const BannerStep step = direction == Direction::Left
                              ? bannerStepLeft(x, ui::control(canvas).width(), textWidth)
                              : bannerStepRight(x);
  x = step.x;
  ui::setWritePosition(canvas, x, kBannerTop);
  ui::write(canvas, kBannerText);
  if (step.turn) {
    // Leaving the left run starts the right timer at 50 ms and stops the left one; leaving the
    // right run does the reverse, so only one timer ticks at a time.
    const bool nowRight = direction == Direction::Left;
    ui::control(window, names::kBannerRightTimer).setInterval(nowRight ? kBannerPeriodMs : 0);
    ui::control(window, names::kBannerLeftTimer).setInterval(nowRight ? 0 : kBannerPeriodMs);
  }
}

}  // namespace

void onStartWindowCreated(const ui::EventArgs&) {
  ui::Control& description = ui::control(ui::eventSource().window, names::kDescription);
  description.setFont(ui::FontSpec{.face = "宋体", .size = 10});
  description.setTextColour(0x8000);
}

void onStartLearning(const ui::EventArgs&) {
  setLoadingPictureVisible(true);
  // Must come before the load, since the main window is built from its design.
  ensurePageControls();
  ui::loadWindow(names::kMainWindow, /*modal=*/true, /*parent=*/0);
}

void scrollBannerLeft(const ui::EventArgs&) {
  moveBanner(Direction::Left);
}

void scrollBannerRight(const ui::EventArgs&) {
  moveBanner(Direction::Right);
}

void onStartWindowClosing(const ui::EventArgs&) { processControl().endEventLoop(); }

void setLoadingPictureVisible(bool visible) {
  const ui::WindowId start = ui::windowId(names::kStartWindow);
  // The main window's handlers call this too, so the start window may not be loaded; then nothing
  // happens.
  if (ui::isLoaded(start)) ui::control(start, names::kLoadingPicture).setVisible(visible);
}

}  // namespace app
