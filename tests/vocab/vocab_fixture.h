#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "reader/reader_fixture.h"
#include "ui/control.h"
#include "ui/picture_bytes.h"
#include "ui/windows.h"

namespace vocab::testing {

// The program as main() starts it, on the test doubles, with the main window open on page 0.
class VocabTest : public reader::testing::ReaderTest {
 protected:
  // Walks to a book page as the pupil does: the section that starts nearest before it, then the
  // next-page button.
  void goToPage(int page) {
    const content::SectionEntry* best = nullptr;
    for (const content::SectionEntry& s : content::catalogue().sections()) {
      if (s.firstPage <= page && (best == nullptr || s.firstPage > best->firstPage)) best = &s;
    }
    ASSERT_NE(best, nullptr);
    if (pageTab().currentPage() != best->firstPage) chooseSection(best->itemText);
    while (pageTab().currentPage() < page) clickMain("超级按钮_下一页");
    ASSERT_EQ(pageTab().currentPage(), page);
  }

  ui::ControlRef named(std::string_view name) { return ui::controlNamed(mainWindow(), name); }

  static ui::PictureBytes rightPicture() {
    return ui::PictureBytes::builtIn(content::catalogue().picture(content::PictureRole::MarkRight));
  }
  static ui::PictureBytes wrongPicture() {
    return ui::PictureBytes::builtIn(content::catalogue().picture(content::PictureRole::MarkWrong));
  }

  // Every mark of the main window (the copies of the hidden template), shown or not.
  std::vector<ui::ControlRef> allMarks() { return ui::listControls(mainWindow(), "图片框_正确", {}, 90, 90); }

  std::vector<ui::ControlRef> shownMarks() {
    std::vector<ui::ControlRef> shown;
    for (ui::ControlRef m : allMarks()) {
      if (ui::control(m).shown()) shown.push_back(m);
    }
    return shown;
  }

  // The mark the pupil sees with its corner at (left, top) of the window: the topmost shown one
  // there, or nullptr.
  const ui::Control* markSeenAt(int left, int top) {
    const ui::Control* seen = nullptr;
    for (ui::ControlRef m : shownMarks()) {
      const ui::Control& mark = ui::control(m);
      if (mark.parent() == nullptr && mark.left() == left && mark.top() == top) seen = &mark;
    }
    return seen;
  }
};

}  // namespace vocab::testing
