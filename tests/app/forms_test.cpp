#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"
#include "ui/picture_bytes.h"

namespace app::testing {
namespace {

// One expected window: the design name to load, its caption, and its left, top, width and height.
struct WindowCase {
  const char* name;
  const char* title;
  int left, top, width, height;
};

using FormsTest = ShellTest;

// Every window a toolbar button opens must load as designed, with every picture it names found
// among the built-in content.
TEST_F(FormsTest, EveryWindowLoadsWithItsDesignRectangleAndPictures) {
  // Loads nine windows in turn and compares each one's caption and rectangle with this table. It
  // then compares the missing-picture count with its value from before the loop.
  const WindowCase cases[] = {
      {"StartWindow", "KelorazerUVOvidozuzod", 0, 0, 800, 600},
      {"MainWindow", "KelorazerUVOvidozuzod", 0, 0, 800, 600},
      {"FillInWindow", "填一填", 50, 50, 800, 600},
      {"OrderingWindow", "句子排序", 50, 50, 800, 600},
      {"MatchingWindow", "连连看", 50, 50, 800, 600},
      {"LetterWindow", "单词排序", 50, 50, 800, 600},
      {"MistakeWindow", "错误单词列表！", 50, 50, 380, 250},
      {"ChineseToEnglishWindow", "汉找英", 50, 50, 800, 600},
      {"EnglishToChineseWindow", "英找汉", 0, 0, 800, 600},
  };
  // Taken before any window loads, so pictures already missing from earlier loads do not fail this
  // test; only new misses count.
  const std::size_t missingBefore = ui::missingPictures().size();
  for (const WindowCase& w : cases) {
    const ui::WindowId id = ui::windowId(w.name);
    // A window that is already loaded is checked as it stands and not loaded a second time.
    if (!ui::isLoaded(id)) ui::loadWindow(id);
    const ui::Control& self = ui::control(ui::windowRef(id));
    EXPECT_EQ(self.caption(), w.title) << w.name;
    EXPECT_EQ(self.left(), w.left) << w.name;
    EXPECT_EQ(self.top(), w.top) << w.name;
    EXPECT_EQ(self.width(), w.width) << w.name;
    EXPECT_EQ(self.height(), w.height) << w.name;
  }
  const auto& missing = ui::missingPictures();
  // On failure, the most recently recorded missing picture is printed to name one offender.
  EXPECT_EQ(missing.size(), missingBefore) << (missing.empty() ? "" : missing.back());
}

}  // namespace
}  // namespace app::testing
