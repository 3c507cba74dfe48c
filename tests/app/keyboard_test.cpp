#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_fixture.h"
#include "ui/dispatch.h"
#include "ui/event.h"

namespace app::testing {
namespace {

class KeyboardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clickStart();
  }
  void press(int key) { pupil_.pressKey(mainWindow(), key); }
  int positionMode() { return ui::control(ui::windowRef(mainWindow())).positionMode(); }
};

TEST_F(KeyboardTest, F11SwitchesFullScreenAndEscapeOnlyLeavesIt) {
  struct Step {
    int key;
    int fullScreen;
    int clicks;  // the full-screen button's count goes on, as if it had been clicked
  };
  const Step steps[] = {
      {ui::kKeyEscape, 0, 0},  // nothing to leave
      {ui::kKeyF11, 1, 1},     {ui::kKeyEscape, 0, 2}, {ui::kKeyEscape, 0, 2},
      {ui::kKeyF11, 1, 3},     {ui::kKeyF11, 0, 4},
  };
  for (const Step& s : steps) {
    press(s.key);
    SCOPED_TRACE("after key " + std::to_string(s.key));
    ASSERT_TRUE(ui::isLoaded(mainWindow()));
    EXPECT_EQ(shellState().fullScreen, s.fullScreen);
    EXPECT_EQ(shellState().fullScreenClicks, s.clicks);
    EXPECT_EQ(positionMode() == 3, s.fullScreen == 1);
    EXPECT_EQ(mainControl("超级按钮_全屏").caption(), s.fullScreen == 1 ? "退出全屏" : "全屏");
  }
  EXPECT_TRUE(process_->exitCodes.empty());
}

// Escape does what the window's exit (or return) button does: its click is raised, so whatever
// that button's handler decides happens. The game's own handlers are stood in for here.
TEST_F(KeyboardTest, EscapeInAGameWindowClicksItsExitButton) {
  struct Case {
    const char* window;
    const char* exitButton;
    const char* handler;
  };
  const Case cases[] = {
      {"FillInWindow", "超级按钮_退出", "fillInExit"},
      {"OrderingWindow", "超级按钮_提交答案1", "orderingExit"},
      {"LetterWindow", "超级按钮_提交答案1", "letterExit"},
      {"MatchingWindow", "超级按钮_退出", "matchingExit"},
      {"ChineseToEnglishWindow", "超级按钮_退出", "challengeExit"},
      {"EnglishToChineseWindow", "超级按钮_退出", "challengeExit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ui::HandlerRegistryGuard keepTheRealHandlers;
    std::vector<std::string> clicked;
    ui::registerHandler(c.handler, [&](const ui::EventArgs&) {
      clicked.push_back(ui::control(ui::eventSource()).name());
      ui::closeWindow(ui::eventSource().window);
    });
    ASSERT_TRUE(ui::loadWindow(c.window, /*modal=*/true, mainWindow()));
    const ui::WindowId game = ui::windowId(c.window);
    pupil_.pressKey(game, ui::kKeyF11);  // the main window's keys belong to the main window
    pupil_.pressKey(game, ui::kKeyPageDown);
    EXPECT_TRUE(clicked.empty());
    pupil_.pressKey(game, ui::kKeyEscape);
    EXPECT_EQ(clicked, (std::vector<std::string>{c.exitButton}));
    EXPECT_FALSE(ui::isLoaded(game));
    EXPECT_TRUE(ui::isLoaded(mainWindow()));
    EXPECT_EQ(shellState().fullScreen, 0);
    EXPECT_EQ(mainControl("高级选择夹1").currentPage(), 0);
  }
}

}  // namespace
}  // namespace app::testing
