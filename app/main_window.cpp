#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include "app/main_window_layout.h"
#include "app/process_control.h"
#include "app/scroll_rules.h"
#include "app/start_window.h"
#include "app/shell_state.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace app {
namespace {

struct NamedStep {
  std::string name;
  std::function<void()> run;
};

std::vector<NamedStep>& startSteps() {
  static std::vector<NamedStep> steps;
  return steps;
}

}  // namespace

void addWindowStartStep(std::string name, std::function<void()> step) {
  auto& steps = startSteps();
  auto it = std::find_if(steps.begin(), steps.end(), [&](const NamedStep& s) { return s.name == name; });
  if (it != steps.end()) {
    it->run = std::move(step);
  } else {
    steps.push_back({std::move(name), std::move(step)});
  }
}

void removeWindowStartStep(std::string_view name) {
  std::erase_if(startSteps(), [&](const NamedStep& s) { return s.name == name; });
}

std::vector<std::string> windowStartStepNames() {
  std::vector<std::string> names;
  for (const NamedStep& s : startSteps()) names.push_back(s.name);
  return names;
}

void onMainWindowCreated(const ui::EventArgs&) {
  const ui::WindowId main = ui::eventSource().window;
  // A copy: a step may register further steps without disturbing this run.
  const std::vector<NamedStep> steps = startSteps();
  for (const NamedStep& step : steps) step.run();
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
