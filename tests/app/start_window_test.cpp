/*
 * Drives the start window through the shell fixture. It checks the window's controls right after
 * it opens. It checks that the start button shows the loading picture only while the main window
 * is being created, then runs the main window modally. Closing the main window returns to the
 * start window, while closing the start window ends the event loop. The banner timers swing the
 * text between its left edge and x = 5, and rest while the main window is open. Timers are fired
 * or advanced by hand through the test services, so each tick is one call and the banner position
 * in shellState() can be checked pixel by pixel.
 */
#include <gtest/gtest.h>

#include "app/shell_state.h"
#include "app/main_window.h"
#include "reader/page_change_steps.h"
#include "app/start_window.h"
#include "shell_fixture.h"
#include "ui/drawing/canvas.h"
#include "ui/surface.h"

namespace app::testing {
namespace {

using StartWindowTest = ShellTest;

TEST_F(StartWindowTest, OpensWithItsTitleTheDescriptionFormatAndTheLoadingPictureHidden) {
  ASSERT_TRUE(ui::isLoaded(startWindow()));
  EXPECT_EQ(ui::control(ui::windowRef(startWindow())).caption(), "KelorazerUVOvidozuzod");
  const ui::Control& description = startControl("超级编辑框软件说明");
  EXPECT_EQ(description.font().face, "宋体");
  EXPECT_EQ(description.font().size, 10);
  EXPECT_EQ(description.textColour(), 0x8000u);
  EXPECT_FALSE(description.content().empty());
  EXPECT_FALSE(startControl("图片框加载").visible());
  EXPECT_FALSE(startControl("图片框封皮").picture().empty());
}

TEST_F(StartWindowTest, StartButtonOpensTheMainWindowModallyAndHidesTheLoadingPictureAgain) {
  bool loadingShownDuringCreation = false;
  // The step runs during the main window's creation, while the loading picture should be showing.
  // It is removed by the same name once clickStart returns, so it is not left registered.
  reader::addWindowStartStep("test: look at the loading picture", [&] {
    loadingShownDuringCreation = startControl("图片框加载").visible();
  });
  clickStart();
  reader::removeWindowStartStep("test: look at the loading picture");

  EXPECT_TRUE(loadingShownDuringCreation);
  ASSERT_TRUE(ui::isLoaded(mainWindow()));
  // The modal double records each window it ran. A single entry, naming the main window, shows the
  // click opened it modally exactly once.
  EXPECT_EQ(services_.modal().runs, std::vector<std::string>{"MainWindow"});
  EXPECT_FALSE(startControl("图片框加载").visible());
  EXPECT_TRUE(ui::isLoaded(startWindow()));
}

TEST_F(StartWindowTest, ClosingTheMainWindowReturnsToTheStartWindow) {
  clickStart();
  pupil_.closeFromTitleBar(mainWindow());
  EXPECT_FALSE(ui::isLoaded(mainWindow()));
  EXPECT_TRUE(ui::isLoaded(startWindow()));
  // Closing only the main window must neither end the event loop nor record an exit code.
  EXPECT_EQ(process_->eventLoopEnds, 0);
  EXPECT_TRUE(process_->exitCodes.empty());
  // The start window takes clicks again: the main window opens anew.
  clickStart();
  EXPECT_TRUE(ui::isLoaded(mainWindow()));
}

TEST_F(StartWindowTest, ClosingTheStartWindowEndsTheEventLoop) {
  pupil_.closeFromTitleBar(startWindow());
  EXPECT_FALSE(ui::isLoaded(startWindow()));
  EXPECT_EQ(process_->eventLoopEnds, 1);
}

TEST_F(StartWindowTest, BannerSwingsLeftUntilItsRightEndMeetsTheEdgeThenRightUntilFive) {
  const ui::ControlRef canvas = ui::controlNamed(startWindow(), "画板1");
  const ui::ControlRef left = ui::controlNamed(startWindow(), "时钟_左移");
  const ui::ControlRef right = ui::controlNamed(startWindow(), "时钟_右移");
  // edge is the x at which the banner's right end meets the canvas's right edge: canvas width
  // minus text width. It is negative for text wider than the canvas, e.g. 360 − 500 = −140.
  const int edge = ui::control(canvas).width() - ui::textWidth(canvas, kBannerText);
  ASSERT_LT(edge, -10) << "the banner text should be wider than its strip";
  EXPECT_EQ(services_.timers().interval(left), 50);
  EXPECT_FALSE(services_.timers().running(right));

  ASSERT_TRUE(services_.timers().fire(left));
  EXPECT_EQ(shellState().bannerX, -1);
  // The text is drawn from bannerX, so after one tick the canvas write position sits one text
  // width to the right of −1.
  EXPECT_EQ(ui::control(canvas).canvas().writePosition().x, -1 + ui::textWidth(canvas, kBannerText));

  while (shellState().bannerX > edge + 1) ASSERT_TRUE(services_.timers().fire(left));
  EXPECT_TRUE(services_.timers().running(left)) << "still one pixel to go";
  // This tick reaches edge exactly. The left timer stops, and the right one starts with the same
  // 50 ms interval.
  ASSERT_TRUE(services_.timers().fire(left));
  EXPECT_EQ(shellState().bannerX, edge);
  EXPECT_FALSE(services_.timers().running(left));
  EXPECT_EQ(services_.timers().interval(right), 50);

  ASSERT_TRUE(services_.timers().fire(right));
  EXPECT_EQ(shellState().bannerX, edge + 1);
  while (shellState().bannerX < 4) ASSERT_TRUE(services_.timers().fire(right));
  EXPECT_TRUE(services_.timers().running(right));
  ASSERT_TRUE(services_.timers().fire(right));
  EXPECT_EQ(shellState().bannerX, 5);
  EXPECT_FALSE(services_.timers().running(right));
  EXPECT_EQ(services_.timers().interval(left), 50);

  // After the turn at 5, the left timer moves one pixel per tick again, so the next tick gives 4.
  ASSERT_TRUE(services_.timers().fire(left));
  EXPECT_EQ(shellState().bannerX, 4);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// Nobody sees the banner under the main window: it must not tick there, and it carries on from
// where it stood once the main window has closed.
TEST_F(StartWindowTest, BannerRestsWhileTheMainWindowCoversTheStartWindow) {
  const ui::ControlRef left = ui::controlNamed(startWindow(), "时钟_左移");
  // 500 ms is ten ticks of the 50 ms timer, enough to move the banner off its starting x.
  services_.timers().advance(500);
  const int before = shellState().bannerX;
  ASSERT_NE(before, 0);

  clickStart();
  ASSERT_TRUE(ui::isLoaded(mainWindow()));
  EXPECT_FALSE(services_.timers().running(left));
  // A full second with the main window open must leave bannerX unchanged.
  services_.timers().advance(1000);
  EXPECT_EQ(shellState().bannerX, before);

  ui::closeWindow(mainWindow());
  EXPECT_TRUE(services_.timers().running(left));
  services_.timers().advance(500);
  // Ten more ticks after the close move the banner ten pixels further left, carrying on from where
  // it rested.
  EXPECT_EQ(shellState().bannerX, before - 10);
}

}  // namespace
}  // namespace app::testing
