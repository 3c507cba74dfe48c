#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "ui/testing/own_process.h"

namespace app::testing {
namespace {

using ProgramEndTest = ShellTest;

// Run alone by the test below. The pupil opens the main window, switches to full screen and
// straight away closes both windows, while its page pictures are being decoded; then main()
// returns as the real one does when the start window's close has ended the event loop.
TEST_F(ProgramEndTest, DISABLED_BothWindowsClosedRightAfterTheStart) {
  ui::testing::expectPictureWorkersStoppedWhenTheApplicationGoes();
  clickStart();
  clickMain("超级按钮_全屏");
  pupil_.closeFromTitleBar(mainWindow());
  pupil_.closeFromTitleBar(startWindow());
  EXPECT_EQ(process_->eventLoopEnds, 1);
}

TEST(ProgramEnd, EndsWithZeroWhileItsPicturesAreBeingDecoded) {
  const ui::testing::OwnProcessRun run =
      ui::testing::runTestInOwnProcess("ProgramEndTest.DISABLED_BothWindowsClosedRightAfterTheStart");
  EXPECT_TRUE(run.passed()) << run.output;
  RecordProperty("child_ms", static_cast<int>(run.elapsedMs));
}

}  // namespace
}  // namespace app::testing
