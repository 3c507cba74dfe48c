#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fill_in/fill_in_rules.h"

namespace games::fill_in {
namespace {

struct HiddenCase {
  const char* word;
  const char* answer;
};

TEST(HiddenWordTest, StripsOneTrailingMarkOnly) {
  const HiddenCase cases[] = {
      {"schoolbag?", "schoolbag"}, {"Hey,", "Hey"}, {"Wow!", "Wow"}, {"me.", "me"}, {"Well...", "Well.."},
      {"Where's", "Where's"},      {"?", ""},       {"$", "$"},      {"", ""},       {"it?!", "it?"},
  };
  for (const HiddenCase& c : cases) EXPECT_EQ(hiddenWord(c.word), c.answer) << c.word;
}

TEST(BlanksTest, GivesEachAskableWordWithWhereItsAnswerLies) {
  EXPECT_EQ(blanksOf("Where's my schoolbag?"),
            (std::vector<Blank>{{1, "Where's", 0, 7}, {2, "my", 8, 10}, {3, "schoolbag", 11, 20}}));
  // Two blanks in a row and a lone mark give nothing to type; the numbers still count them.
  EXPECT_EQ(blanksOf("Oh,  sorry ?"), (std::vector<Blank>{{1, "Oh", 0, 2}, {3, "sorry", 5, 10}}));
  EXPECT_TRUE(blanksOf("$").empty());
  EXPECT_TRUE(blanksOf("").empty());
  // Offsets count UTF-8 bytes, so a Chinese word before does not shift the box.
  EXPECT_EQ(blanksOf("你好 Amy!"), (std::vector<Blank>{{1, "你好", 0, 6}, {2, "Amy", 7, 10}}));
}

TEST(AskableSentencesTest, LeavesOutLinesWithoutAWordToType) {
  const content::Seq<std::string> english{"$", "Excuse me.", "?", "", "Oh, sorry."};
  EXPECT_EQ(askableSentences(english), (std::vector<int>{2, 5}));
  EXPECT_TRUE(askableSentences(content::Seq<std::string>{"$", "$"}).empty());
}

}  // namespace
}  // namespace games::fill_in
