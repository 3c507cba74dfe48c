// Screen-mode switches through the real nested event loop: each switch must leave nothing of the
// previous main window behind, and must not nest one more loop.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QThread>
#include <QTimer>

#include "shell_fixture.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/window.h"

namespace app::testing {
namespace {

struct Census {
  std::size_t controls = 0;
  qsizetype widgets = 0;
  int loopLevel = 0;
  bool operator==(const Census&) const = default;
};

Census takeCensus() {
  return {ui::Window::liveControlCount(), QApplication::allWidgets().size(), QThread::currentThread()->loopLevel()};
}

class ScreenModeSwitchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The switch clicks must land on the button in both modes: a screen the size of the window.
    services_.screen().setSize(800, 600);
    scripted_ = std::exchange(ui::services().modal, ui::makeEventLoopModalRunner());
  }
  void TearDown() override {
    ui::closeWindow(mainWindow());
    ui::services().modal = std::move(scripted_);
    ShellTest::TearDown();
  }

  // Runs each step from the event loop the main window runs in, so the deferred deletions of a
  // closed window happen between steps as they do in the program. Returns when the last step
  // has closed the main window.
  void runInMainWindowLoop(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    QTimer::singleShot(0, [this] { step(); });
    clickStart();
  }

 private:
  // The next step is queued before this one runs: a step that wrongly nests a loop would
  // otherwise never return to queue it.
  void step() {
    const int level = QThread::currentThread()->loopLevel();
    if (baseLevel_ == 0) baseLevel_ = level;
    const bool nested = level > baseLevel_;
    EXPECT_FALSE(nested) << "a screen-mode switch runs the new window in a loop of its own";
    if (nested || next_ == steps_.size()) {
      ui::closeWindow(mainWindow());
      return;
    }
    QTimer::singleShot(0, [this] { step(); });
    steps_[next_++]();
  }

  std::unique_ptr<ui::ModalRunner> scripted_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
  int baseLevel_ = 0;
};

TEST_F(ScreenModeSwitchTest, TwentySwitchesLeaveAsManyControlsWidgetsAndLoopsAsTwo) {
  std::vector<Census> seen;
  std::vector<std::function<void()>> steps;
  for (int i = 1; i <= 20; ++i) {
    steps.push_back([this] { clickMain("超级按钮_全屏"); });
    steps.push_back([&seen] { seen.push_back(takeCensus()); });
  }
  runInMainWindowLoop(std::move(steps));

  ASSERT_EQ(seen.size(), 20u);
  EXPECT_EQ(shellState().fullScreenClicks, 20);
  EXPECT_EQ(seen[19], seen[1]) << "controls " << seen[1].controls << " → " << seen[19].controls << ", widgets "
                               << seen[1].widgets << " → " << seen[19].widgets << ", loop level "
                               << seen[1].loopLevel << " → " << seen[19].loopLevel;
  EXPECT_FALSE(ui::isLoaded(mainWindow()));
  EXPECT_TRUE(ui::isLoaded(startWindow())) << "the switch must not end the program";
}

TEST_F(ScreenModeSwitchTest, TheSwitchedWindowStillClosesItsLoopAndTheStartWindowRemains) {
  int loopLevelInside = 0;
  runInMainWindowLoop({[this] { clickMain("超级按钮_全屏"); },
                       [&] {
                         loopLevelInside = QThread::currentThread()->loopLevel();
                         EXPECT_EQ(ui::control(ui::windowRef(mainWindow())).positionMode(), 3);
                       }});
  // clickStart returned: the one loop that ran both main windows has ended.
  EXPECT_EQ(QThread::currentThread()->loopLevel(), loopLevelInside - 1);
  EXPECT_TRUE(ui::isLoaded(startWindow()));
}

}  // namespace
}  // namespace app::testing
