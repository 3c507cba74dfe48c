/*
 * Checks what happens to programming errors outside the tests and which bindings lack handlers. In
 * EndProgram mode ui::fatal ends the process with exit code 3 and its text on stderr.
 * unregisteredBindings lists each binding whose handler is not registered, as control, event and
 * handler name, and drops an entry once that handler is registered.
 */
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.h"
#include "ui/design.h"
#include "ui/fatal.h"

namespace {

TEST(FatalDeathTest, OutsideTestsAProgrammingErrorEndsTheProgramWithItsText) {
  // The threadsafe style starts the child by running the test program again rather than forking
  // the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ui::setFatalMode(ui::FatalMode::EndProgram);
        ui::fatal("未找到指定标记的组件");
      },
      ::testing::ExitedWithCode(3), "未找到指定标记的组件");
}

TEST_F(UiTest, BindingsWithoutHandlersAreListedForAStartUpCheck) {
  const ui::WindowDesign& d = ui::design("TestForm");
  const auto before = ui::unregisteredBindings(d);
  EXPECT_NE(std::find(before.begin(), before.end(), "超级按钮_下一页 clicked → onNext"), before.end());
  EXPECT_NE(std::find(before.begin(), before.end(), "TestForm created → onTestCreated"), before.end());
  ui::registerHandler("onNext", [](const ui::EventArgs&) {});
  const auto after = ui::unregisteredBindings(d);
  EXPECT_EQ(std::find(after.begin(), after.end(), "超级按钮_下一页 clicked → onNext"), after.end());
  // onNext is bound twice (two buttons): both are satisfied now.
  EXPECT_EQ(before.size() - after.size(), 2u);
}

}  // namespace
