/*
 * Table-driven checks of the summary text builders, which return a title, a text and whether to
 * list mistakes. Each case computes its message when the suite is instantiated and compares all
 * three fields. The mistake list is shown exactly when some answer was wrong. The letter title is
 * fixed, and the minute title depends on the window flag only when every answer is right.
 * mistakeLines ends each entry with CRLF, including the last.
 */
#include "games/summary/summary_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace games::summary {
namespace {

// `got` is built by the function under test, and `expected` is written out by hand.
struct SummaryCase {
  const char* what;
  SummaryMessage got;
  SummaryMessage expected;
};

// Lets gtest name each case by its label.
void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.what; }

class SummaryTextTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTextTest, HasItsTitleTextAndFollowUp) {
  const SummaryCase& c = GetParam();
  EXPECT_EQ(c.got.title, c.expected.title);
  EXPECT_EQ(c.got.text, c.expected.text);
  EXPECT_EQ(c.got.listMistakes, c.expected.listMistakes);
}

// Thirteen of thirteen wrong still takes the ordinary mistake text. With zero mistakes, even in an
// empty unit, the list is not shown.
INSTANTIATE_TEST_SUITE_P(
    Letter, SummaryTextTest,
    ::testing::Values(
        SummaryCase{"three of thirteen wrong", letterSummary(13, 3),
                    {"错误情况", "本课共13个单词,错误3个。继续努力哦！", true}},
        SummaryCase{"every word skipped", letterSummary(13, 13),
                    {"错误情况", "本课共13个单词,错误13个。继续努力哦！", true}},
        SummaryCase{"no mistakes says 0 and keeps going", letterSummary(16, 0),
                    {"错误情况", "本课共16个单词,错误0个。继续保持哦！", false}},
        SummaryCase{"an empty unit", letterSummary(0, 0),
                    {"错误情况", "本课共0个单词,错误0个。继续保持哦！", false}}));

// A minute with mistakes splits the text over two CRLF lines and lists them, whatever the flag.
// With none wrong, the flag picks "信息：" (false) or an empty title (true).
INSTANTIATE_TEST_SUITE_P(
    Minute, SummaryTextTest,
    ::testing::Values(
        SummaryCase{"12 right, 2 wrong: two lines", minuteSummary(12, 2, false),
                    {"错误情况", "一分钟内你正确12个。\r\n错误2个。继续努力哦！错误情况如下：", true}},
        SummaryCase{"mistakes only, the title does not depend on the window",
                    minuteSummary(0, 1, true),
                    {"错误情况", "一分钟内你正确0个。\r\n错误1个。继续努力哦！错误情况如下：", true}},
        SummaryCase{"all right in the Chinese-to-English window: default title",
                    minuteSummary(16, 0, false), {"信息：", "太棒了！你竟然全对了，继续保持哦！", false}},
        SummaryCase{"all right in the English-to-Chinese window: no title",
                    minuteSummary(16, 0, true), {"", "太棒了！你竟然全对了，继续保持哦！", false}},
        SummaryCase{"one answer, and right: all right whatever the count",
                    minuteSummary(1, 0, false), {"信息：", "太棒了！你竟然全对了，继续保持哦！", false}}));

// Empty input gives an empty string, and each entry, repeats included, gets a CRLF line of its
// own.
TEST(MistakeLines, PutsEveryEntryOnALineOfItsOwn) {
  EXPECT_EQ(mistakeLines({}), "");
  EXPECT_EQ(mistakeLines({"cute", "可爱的"}), "cute\r\n可爱的\r\n");
  EXPECT_EQ(mistakeLines({"them", "他们", "them", "他们"}), "them\r\n他们\r\nthem\r\n他们\r\n");
}

}  // namespace
}  // namespace games::summary
