/*
 * Checks the page keys on the main window. PageDown and Right turn forward, PageUp and Left turn
 * back, and each turn loads the page as the buttons do. At either end the handlers answer with
 * messages. Keys typed into the trainer's answer box stay in the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"
#include "ui/event.h"

namespace reader::testing {
namespace {

class PageKeysTest : public ReaderTest {
 protected:
  void press(int key) { pupil_.pressKey(mainWindow(), key); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : services_.dialogs().shown) out.push_back(m.text);
    return out;
  }
};

TEST_F(PageKeysTest, PageDownAndRightTurnOnPageUpAndLeftTurnBack) {
  struct Step {
    int key;
    int page;
  };
  // From page 0 the pages run 1, 2, 3, then back to 2 and 1, then forward to 2. The hotspot
  // pressed below must then play exactly one clip.
  const Step steps[] = {{ui::kKeyPageDown, 1}, {ui::kKeyRight, 2}, {ui::kKeyPageDown, 3},
                        {ui::kKeyPageUp, 2},   {ui::kKeyLeft, 1},  {ui::kKeyRight, 2}};
  for (const Step& s : steps) {
    press(s.key);
    EXPECT_EQ(pageTab().currentPage(), s.page) << "key " << s.key;
    EXPECT_EQ(viewer().currentPageIndex, s.page);
  }
  // Loaded as by the buttons: the new page's hotspots speak.
  pupil_.mouseDown(hotspot("透明标签页6_1"));
  EXPECT_EQ(plays().size(), 1u);
  EXPECT_TRUE(messages().empty());
}

// The buttons are disabled at either end; the keys still reach the handlers, which say so.
TEST_F(PageKeysTest, AtEitherEndTheKeysGiveTheHandlersMessages) {
  press(ui::kKeyLeft);
  press(ui::kKeyPageUp);
  EXPECT_EQ(pageTab().currentPage(), 0);
  chooseSection("单词表");
  press(ui::kKeyPageDown);
  ASSERT_EQ(pageTab().currentPage(), 35);
  press(ui::kKeyRight);
  EXPECT_EQ(pageTab().currentPage(), 35);
  // At page 0, Left and PageUp each give the first-page message. At 35, Right gives the last-page
  // message.
  EXPECT_EQ(messages(), (std::vector<std::string>{"已经第一页了！", "已经第一页了！", "已经最后一页了！"}));
}

TEST_F(PageKeysTest, TypingInTheTrainersAnswerBoxTurnsNoPage) {
  press(ui::kKeyPageDown);
  pageTab().setCurrentPage(36);  // the trainer's page, as its button shows it
  const ui::ControlRef box = ui::controlNamed(mainWindow(), "编辑框背单词");
  pupil_.type(box, "wndow");
  // The caret sits after "wndow"; four Lefts bring it behind the w, so the "i" typed makes
  // "window".
  for (int i = 0; i < 4; ++i) pupil_.pressKey(box, ui::kKeyLeft);
  pupil_.type(box, "i");
  pupil_.pressKey(box, ui::kKeyRight);
  pupil_.pressKey(box, ui::kKeyPageDown);
  pupil_.pressKey(box, ui::kKeyPageUp);
  EXPECT_EQ(ui::control(box).content(), "window");
  // The viewer still holds page 1 from the PageDown, so none of the keys pressed in the box
  // reached the page handlers.
  EXPECT_EQ(pageTab().currentPage(), 36);
  EXPECT_EQ(viewer().currentPageIndex, 1);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace reader::testing
