#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/process_control.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "ui/control.h"
#include "ui/design.h"
#include "ui/testing/pupil.h"
#include "ui/testing/test_services.h"
#include "ui/windows.h"

namespace app::testing {

// The program started as main() starts it, on the test doubles: a 1024 × 768 screen, timers
// fired by hand, modal windows that return after their created handler, and an exit that is
// recorded instead of taken.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.screen().setSize(1024, 768);
    shellState() = {};
    auto recording = std::make_unique<RecordingProcessControl>();
    process_ = recording.get();
    savedProcess_ = setProcessControl(std::move(recording));
    initialiseProgram();
    openStartWindow();
  }

  void TearDown() override {
    setProcessControl(std::move(savedProcess_));
  }

  ui::WindowId startWindow() const { return ui::windowId("StartWindow"); }
  ui::WindowId mainWindow() const { return ui::windowId("MainWindow"); }
  ui::Control& startControl(std::string_view name) { return ui::control(startWindow(), name); }
  ui::Control& mainControl(std::string_view name) { return ui::control(mainWindow(), name); }

  void clickStart() { pupil_.click(ui::controlNamed(startWindow(), "超级按钮_开始学习")); }
  void clickMain(std::string_view button) { pupil_.click(ui::controlNamed(mainWindow(), button)); }

  // The design of a control of the main window (its geometry before any layout); the page
  // controls are in it once the main window has been opened.
  const ui::ControlDesign& mainDesign(std::string_view name) {
    const ui::ControlDesign* d = ui::design("MainWindow").find(name);
    if (d == nullptr) throw std::logic_error("no design control " + std::string(name));
    return *d;
  }

  ui::testing::TestServices services_;
  ui::testing::Pupil pupil_;
  RecordingProcessControl* process_ = nullptr;

 private:
  std::unique_ptr<ProcessControl> savedProcess_;
};

}  // namespace app::testing
