/*
 * Checks the split of a bilingual text block into English and Chinese lists, its inverse, and the
 * pair-count check. Lines are separated only by CR LF, and alternate lines go to English and
 * Chinese. A lone CR or LF stays inside its line, and trailing blanks and empty lines are kept. A
 * trailing CR LF ends the last line rather than starting one more, and an empty block gives two
 * empty lists. checkPairCounts reports unequal counts through the given callback or, without one,
 * through the message box service with its default title and an OK button.
 */
#include "content/bilingual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing/test_services.h"

namespace content {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string block;
  Lines english;
  Lines chinese;
};

class SplitPairs : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPairs, PutsOddLinesInEnglishAndEvenLinesInChinese) {
  const Pairs pairs = splitPairs(GetParam().block);
  EXPECT_EQ(pairs.english.items(), GetParam().english);
  EXPECT_EQ(pairs.chinese.items(), GetParam().chinese);
}

// The lambda turns each case's name field into its test name suffix, so a failure names the case,
// e.g. OddCount.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPairs,
    ::testing::Values(
        SplitCase{"FourLines", "a\r\nb\r\nd\r\ne", {"a", "d"}, {"b", "e"}},
        SplitCase{"FinalLineEnd", "a\r\nb\r\n", {"a"}, {"b"}},
        SplitCase{"OddCount", "a\r\nb\r\nd", {"a", "d"}, {"b"}},
        SplitCase{"Empty", "", {}, {}},
        SplitCase{"OnlyALineEnd", "\r\n", {""}, {}},
        SplitCase{"Placeholder", "$\r\n$\r\n$\r\n听一听", {"$", "$"}, {"$", "听一听"}},
        SplitCase{"TrailingBlankKept", "Hello \r\n你好 ", {"Hello "}, {"你好 "}},
        SplitCase{"EmptyInnerLinesKept", "a\r\n\r\n\r\nb", {"a", ""}, {"", "b"}},
        SplitCase{"LoneLfInsideALine", "a\nb\r\nc", {"a\nb"}, {"c"}},
        SplitCase{"LoneCrInsideALine", "a\rb\r\nc\r", {"a\rb"}, {"c\r"}},
        SplitCase{"Sentences", "Where's my schoolbag?\r\n我的书包在哪？\r\nExcuse me.\r\n打扰一下。",
                  {"Where's my schoolbag?", "Excuse me."}, {"我的书包在哪？", "打扰一下。"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinPairs, IsTheInverseOfSplitPairs) {
  // The blocks cover an even and an odd line count, an empty block, and a blank line and an empty
  // line in the middle.
  for (const std::string block : {"a\r\nb\r\nd\r\ne", "a\r\nb\r\nd", "", "$\r\n \r\n\r\nx"}) {
    EXPECT_EQ(joinPairs(splitPairs(block)), block);
  }
}

TEST(CheckPairCounts, ShowsTheMessageOnlyWhenTheCountsDiffer) {
  struct Case {
    std::string block;
    bool agree;
  };
  // An odd line count leaves the lists one apart, e.g. "a\r\nb\r\nd" gives two English lines and
  // one Chinese. An empty block gives 0 and 0, which agree.
  const Case cases[] = {{"a\r\nb\r\nd\r\ne", true}, {"a\r\nb\r\nd", false}, {"", true}, {"a", false}};
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    const Pairs pairs = splitPairs(c.block);
    const bool agree =
        checkPairCounts(pairs.english, pairs.chinese, "英语汉语数量不同", [&](const std::string& m) { shown.push_back(m); });
    EXPECT_EQ(agree, c.agree) << c.block;
    EXPECT_EQ(shown, c.agree ? std::vector<std::string>{} : std::vector<std::string>{"英语汉语数量不同"}) << c.block;
  }
}

TEST(CheckPairCounts, UsesTheMessageBoxServiceWithItsDefaultTitle) {
  // Without a callback, the message goes to the services, whose dialog double records text, title
  // and style here.
  ui::testing::TestServices services;
  const Pairs even = splitPairs("a\r\nb");
  const Pairs odd = splitPairs("a\r\nb\r\nd");
  EXPECT_TRUE(checkPairCounts(even.english, even.chinese, "汉语和英语不同"));
  EXPECT_TRUE(services.dialogs().shown.empty());
  EXPECT_FALSE(checkPairCounts(odd.english, odd.chinese, "汉语和英语不同"));
  ASSERT_EQ(services.dialogs().shown.size(), 1u);
  EXPECT_EQ(services.dialogs().shown[0].text, "汉语和英语不同");
  EXPECT_EQ(services.dialogs().shown[0].title, "信息：");
  EXPECT_EQ(services.dialogs().shown[0].style, ui::kMbOk);
}

}  // namespace
}  // namespace content
