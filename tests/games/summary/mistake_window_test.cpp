/*
 * Tests the end-of-pass summaries on the running program. Each summary shows a message with a
 * count, and when there are mistakes it runs the mistake window modally with the list, one entry
 * per line. Closing that window empties the global mistake list. Because the list is global, it is
 * cleared both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/shell_fixture.h"
#include "games/summary/mistake_list.h"
#include "games/summary/summaries.h"

namespace games::summary {
namespace {

// The program as main() starts it; the summaries are called as the games call them at the end
// of a pass.
class MistakeWindowTest : public app::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mistakeList().clear();
  }
  void TearDown() override {
    mistakeList().clear();
    ShellTest::TearDown();
  }

  ui::WindowId mistakeWindow() const { return ui::windowId("MistakeWindow"); }
  std::string listed() { return ui::control(mistakeWindow(), "编辑框_错误情况").content(); }
  const std::vector<ui::testing::ShownMessage>& messages() { return services_.dialogs().shown; }
};

// Three mistakes out of 13 words give the encouraging text and open the window. The list holds
// English and Chinese on alternate CRLF lines.
TEST_F(MistakeWindowTest, LetterSummaryWithMistakesListsThemAndClosingEmptiesTheList) {
  addMistake("cute", "可爱的");
  addMistake("toy", "玩具");
  addMistake("key", "钥匙");
  showLetterSummary(13);

  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "本课共13个单词,错误3个。继续努力哦！");
  EXPECT_EQ(messages()[0].title, "错误情况");
  ASSERT_TRUE(ui::isLoaded(mistakeWindow()));
  EXPECT_EQ(ui::control(ui::windowRef(mistakeWindow())).caption(), "错误单词列表！");
  EXPECT_EQ(listed(), "cute\r\n可爱的\r\ntoy\r\n玩具\r\nkey\r\n钥匙\r\n");
  // The window was run modally, so showLetterSummary only returns once it closes.
  EXPECT_EQ(services_.modal().runs.back(), "MistakeWindow");

  pupil_.closeFromTitleBar(mistakeWindow());
  // The closed window is only unloaded once deleted widgets are flushed.
  ui::testing::flushDeletedWidgets();
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
  EXPECT_TRUE(mistakeList().empty());

  // A second summary right after counts nothing and opens no window.
  showLetterSummary(13);
  EXPECT_EQ(messages().back().text, "本课共13个单词,错误0个。继续保持哦！");
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
}

TEST_F(MistakeWindowTest, MinuteSummaryCountsAWordMissedTwiceTwiceAndResetsTheScore) {
  // The same word added twice counts as two mistakes and is listed twice.
  for (int i = 0; i < 2; ++i) addMistake("them", "他们");
  int right = 12;
  // The pupil reads the list and closes the window, as the nested loop lets them.
  std::string seen;
  // Runs inside the modal loop: it reads the list while the window is open and then closes it,
  // letting showMinuteSummary return.
  services_.modal().whenModal("MistakeWindow", [&](ui::WindowId w) {
    seen = listed();
    ui::closeWindow(w);
  });
  showMinuteSummary(right, false);

  EXPECT_EQ(messages().back().text, "一分钟内你正确12个。\r\n错误2个。继续努力哦！错误情况如下：");
  EXPECT_EQ(seen, "them\r\n他们\r\nthem\r\n他们\r\n");
  // The score is passed by reference and reset to 0 after the summary.
  EXPECT_EQ(right, 0);
  EXPECT_TRUE(mistakeList().empty());
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
}

TEST_F(MistakeWindowTest, AllRightMinuteShowsThePraiseWithTheWindowsTitleAndNoList) {
  int right = 5;
  // The first call resets right from 5 to 0. The second call, with 0 right and no mistakes, still
  // praises, because only the mistake count matters; the flag decides only the title.
  showMinuteSummary(right, true);
  showMinuteSummary(right, false);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].text, "太棒了！你竟然全对了，继续保持哦！");
  EXPECT_EQ(messages()[0].title, "");
  EXPECT_EQ(messages()[1].title, "信息：");
  EXPECT_EQ(right, 0);
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
}

}  // namespace
}  // namespace games::summary
