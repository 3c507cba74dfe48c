/*
 * Exercises the main window as a whole through the shell fixture. It covers window-start steps and
 * their order against the layout, and full-screen switches that reopen the window. It also covers
 * the reset a switch brings, the exit button, the scrolling title, and which close stops the
 * sound. Results are read from the shell's state and from services_' recorded timers, modal runs
 * and audio, plus process_ exits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_info.h"
#include "app/main_window.h"
#include "reader/page_change_steps.h"
#include "shell_fixture.h"
#include "ui/dispatch.h"
#include "ui/drawing/canvas.h"
#include "ui/surface.h"

namespace app::testing {
namespace {

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, WindowStartStepsRunFirstInTheirOrderBeforeTheLayout) {
  std::vector<std::string> ran;
  int tickBoxLeftSeen = 0;
  // The test steps are appended after those installed at start-up, so they run last. The first one
  // records the tick box's left while it runs.
  reader::addWindowStartStep("test: first", [&] {
    ran.push_back("first");
    tickBoxLeftSeen = mainControl("选择框打钩10_1").left();
  });
  reader::addWindowStartStep("test: second", [&] { ran.push_back("second"); });
  // Read while the test steps are still registered. The front entry must still be the page
  // viewer's step.
  const std::vector<std::string> names = reader::windowStartStepNames();
  clickStart();
  // Removed at once, because the window-start list is a static that outlives this test and would
  // otherwise run these lambdas, which capture locals, in later tests.
  reader::removeWindowStartStep("test: first");
  reader::removeWindowStartStep("test: second");

  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  // The other modules' steps expect a started page viewer.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "startPageViewer");
  // The step saw the design left, not design + 7. So the steps ran before the tick box was moved,
  // and the next check shows the move afterwards.
  EXPECT_EQ(tickBoxLeftSeen, mainDesign("选择框打钩10_1").left) << "the layout ran before the steps";
  EXPECT_EQ(mainControl("选择框打钩10_1").left(), mainDesign("选择框打钩10_1").left + 7);
}

TEST_F(MainWindowTest, FullScreenButtonSwitchesModesByReopeningTheWindow) {
  clickStart();
  EXPECT_EQ(mainControl("超级按钮_全屏").caption(), "全屏");
  EXPECT_NE(ui::control(ui::windowRef(mainWindow())).positionMode(), 3);

  clickMain("超级按钮_全屏");
  ASSERT_TRUE(ui::isLoaded(mainWindow()));
  EXPECT_EQ(shellState().fullScreen, 1);
  EXPECT_EQ(ui::control(ui::windowRef(mainWindow())).positionMode(), 3);
  EXPECT_EQ(ui::control(ui::windowRef(mainWindow())).width(), 1024);
  EXPECT_EQ(mainControl("超级按钮_全屏").caption(), "退出全屏");
  EXPECT_EQ(mainControl("超级按钮_全屏").hint(), "退出全屏");
  EXPECT_EQ(mainControl("高级选择夹1").width(), 1024);
  EXPECT_EQ(mainControl("高级选择夹1").height(), 768);
  EXPECT_EQ(mainControl("图片框底图2").width(), 1024);
  // 708 is the 768 height less the 60-pixel band, the same figure the layout test divides by 540.
  EXPECT_EQ(mainControl("图片框底图2").height(), 708);
  EXPECT_FALSE(startControl("图片框加载").visible());

  // The offscreen platform's screen is smaller than the 1024 × 768 the layout used, so the button
  // lies outside the widget a pupil could reach: raise the click as the view would.
  ui::raiseEvent(ui::controlNamed(mainWindow(), "超级按钮_全屏"), ui::Event::Clicked);
  EXPECT_EQ(shellState().fullScreen, 0);
  // Two clicks: the one clickMain made and the one raised here.
  EXPECT_EQ(shellState().fullScreenClicks, 2);
  EXPECT_NE(ui::control(ui::windowRef(mainWindow())).positionMode(), 3);
  EXPECT_EQ(ui::control(ui::windowRef(mainWindow())).width(), 800);
  EXPECT_EQ(mainControl("超级按钮_全屏").caption(), "全屏");
  EXPECT_EQ(mainControl("超级按钮_全屏").hint(), "全屏");
  EXPECT_EQ(mainControl("高级选择夹1").width(), 800);
  EXPECT_EQ(mainControl("高级选择夹1").height(), 600);
  // Three modal runs of MainWindow: the first open and one reopen for each switch.
  EXPECT_EQ(services_.modal().runs, (std::vector<std::string>{"MainWindow", "MainWindow", "MainWindow"}));
}

TEST_F(MainWindowTest, AModeSwitchStartsAgainFromTheFirstPageAndTheDesignState) {
  clickStart();
  // Three pieces of state are moved away from the design; a switch must restore all three.
  mainControl("高级选择夹1").setCurrentPage(5);
  mainControl("超级按钮_连连看").setDisabled(true);
  mainControl("组合框_背单词顺序选择").setCurrentIndex(1);
  clickMain("超级按钮_全屏");
  EXPECT_EQ(mainControl("高级选择夹1").currentPage(), 0);
  EXPECT_FALSE(mainControl("超级按钮_连连看").disabled());
  EXPECT_EQ(mainControl("组合框_背单词顺序选择").currentIndex(), 0);
}

TEST_F(MainWindowTest, ExitButtonEndsTheProcessWithCodeZeroWithTheStartWindowStillOpen) {
  clickStart();
  clickMain("超级按钮_退出");
  // One exit with code 0, while eventLoopEnds stays 0: the process ends directly and not because
  // its event loop finished.
  EXPECT_EQ(process_->exitCodes, std::vector<int>{0});
  EXPECT_EQ(process_->eventLoopEnds, 0) << "not by closing windows one by one";
}

TEST_F(MainWindowTest, TitleScrollsLeftFromMinusOneAndRestartsAtTenAfterReachingTheEdge) {
  clickStart();
  const ui::ControlRef timer = ui::controlNamed(mainWindow(), "时钟1");
  const ui::ControlRef canvas = ui::controlNamed(mainWindow(), "画板1");
  const int textWidth = ui::textWidth(canvas, kProgramTitle);
  // edge is the titleX at which the title's right end meets the strip's right end. It must be
  // below −1 so that scrolling from −1 has room.
  const int edge = ui::control(canvas).width() - textWidth;
  ASSERT_LT(edge, -1) << "the title should be wider than its strip";
  EXPECT_EQ(services_.timers().interval(timer), 50);

  ASSERT_TRUE(services_.timers().fire(timer));
  EXPECT_EQ(shellState().titleX, -1);
  // The write position is read after drawing, so it is the start x plus the text width.
  EXPECT_EQ(ui::control(canvas).canvas().writePosition().x, -1 + textWidth) << "drawn at x = −1";

  while (shellState().titleX > edge) ASSERT_TRUE(services_.timers().fire(timer));
  EXPECT_EQ(shellState().titleX, edge);
  // The tick after the edge restarts at 10, and the next one goes on to 9.
  ASSERT_TRUE(services_.timers().fire(timer));
  EXPECT_EQ(shellState().titleX, 10);
  EXPECT_EQ(ui::control(canvas).canvas().writePosition().x, 10 + textWidth);
  ASSERT_TRUE(services_.timers().fire(timer));
  EXPECT_EQ(shellState().titleX, 9);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

using AudioWhat = ui::testing::AudioCall::What;

// Closing the book silences it; a screen-mode switch reopens it at once and leaves the sound be.
TEST_F(MainWindowTest, ClosingTheMainWindowStopsTheSoundButASwitchDoesNot) {
  clickStart();
  // Cleared so that only calls made by the switch are inspected.
  services_.audio().calls.clear();
  clickMain("超级按钮_全屏");
  // A switch may touch the audio but must never stop everything.
  for (const auto& call : services_.audio().calls) EXPECT_NE(call.what, AudioWhat::StopAll);

  services_.audio().calls.clear();
  // Closing from the title bar, unlike a switch, must end with a stop-all call.
  pupil_.closeFromTitleBar(mainWindow());
  ASSERT_FALSE(ui::isLoaded(mainWindow()));
  ASSERT_FALSE(services_.audio().calls.empty());
  EXPECT_EQ(services_.audio().calls.back().what, AudioWhat::StopAll);
}

}  // namespace
}  // namespace app::testing
