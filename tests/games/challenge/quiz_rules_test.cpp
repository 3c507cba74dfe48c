/*
 * Tests the pure quiz rules. hitBox maps a board point to box 1 to 4, or to 0 for none.
 * drawQuestion picks a question and four choices through a Draw function. The scripted Draw
 * replays fixed numbers and checks that each lies in the range asked, so each case fixes the word
 * asked, the box of the right answer and the wrong choices in the other boxes.
 */
#include "games/challenge/quiz_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <set>
#include <string>

#include "content/bilingual.h"
#include "content/word_lists.h"

namespace games::challenge {
namespace {

// Each case is a board point and the box it should hit, 0 for none; what names the case.
struct HitCase {
  const char* what;
  int x, y;
  int box;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

class HitBoxTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitBoxTest, FindsTheBoxStrictlyInsideItsArea) {
  EXPECT_EQ(hitBox(GetParam().x, GetParam().y), GetParam().box);
}

// Borders hit nothing. Box 1 spans x 370 to 550 and starts at y 84, so (371, 85) is inside while x
// 370 and x 550 are not. Box 4's last inside point is (769, 449).
INSTANTIATE_TEST_SUITE_P(
    Board, HitBoxTest,
    ::testing::Values(HitCase{"box 1 at its text", 460, 150, 1}, HitCase{"box 2 at its text", 680, 150, 2},
                      HitCase{"box 3 at its text", 460, 360, 3}, HitCase{"box 4 at its text", 680, 360, 4},
                      HitCase{"just inside box 1's top-left corner", 371, 85, 1},
                      HitCase{"just inside box 4's bottom-right corner", 769, 449, 4},
                      HitCase{"on box 1's right border", 550, 150, 0},
                      HitCase{"on box 1's left border", 370, 150, 0},
                      HitCase{"on box 1's top border", 460, 84, 0},
                      HitCase{"on box 3's bottom border", 460, 450, 0},
                      HitCase{"on box 2's left border", 590, 150, 0},
                      HitCase{"between boxes 1 and 2", 570, 150, 0},
                      HitCase{"between the rows", 460, 270, 0},
                      HitCase{"on the question", 150, 260, 0},
                      HitCase{"right of every box", 790, 150, 0}));

// Draws the numbers given, in order.
Draw scripted(std::deque<int> numbers) {
  // The lambda holds its own copy of numbers, and mutable lets each call pop the front.
  return [numbers](int a, int b) mutable {
    EXPECT_FALSE(numbers.empty()) << "more draws than scripted";
    // When the script runs out it returns the low end, so the test goes on after recording the
    // failure.
    if (numbers.empty()) return a;
    const int n = numbers.front();
    numbers.pop_front();
    EXPECT_GE(n, a);
    EXPECT_LE(n, b);
    return n;
  };
}

content::Pairs unit(int n) { return content::unitWordPairs(n); }

TEST(DrawQuestion, ThemAsksForTheMeaningWithoutItsNote) {
  const content::Pairs u4 = unit(4);
  ASSERT_EQ(u4.english[12], "them");
  // The draws are 12 for the word (english[12] is "them") and 2 for the answer box. Each 1 after
  // that takes the first meaning left in the pool for the next free box.
  const auto q = drawQuestion(QuizMode::EnglishToChinese, u4.english, u4.chinese, scripted({12, 2, 1, 1, 1}));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->english, "them");
  EXPECT_EQ(q->meaning, "他们");
  EXPECT_EQ(q->shown, "them");
  EXPECT_EQ(q->answerBox, 2);
  // The pool is the other eleven meanings in order; each box takes the first one left.
  EXPECT_EQ(q->choices, (std::array<std::string, 4>{"卧室", "他们", "客厅；起居室", "书房"}));
}

TEST(DrawQuestion, TheSameMeaningAsAWrongChoiceKeepsItsNote) {
  const content::Pairs u4 = unit(4);
  // Bedroom asked, right choice in box 4; the last of the eleven other meanings goes to box 1.
  const auto q = drawQuestion(QuizMode::EnglishToChinese, u4.english, u4.chinese, scripted({1, 4, 11, 1, 1}));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->choices[0], "他（她、它）们");
  EXPECT_EQ(q->choices[3], "卧室");
}

TEST(DrawQuestion, ChineseToEnglishShowsTheMeaningAndOffersWords) {
  const content::Pairs u3 = unit(3);
  const auto q = drawQuestion(QuizMode::ChineseToEnglish, u3.english, u3.chinese, scripted({10, 3, 1, 1, 1}));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->english, "hat");
  EXPECT_EQ(q->shown, "帽子");
  EXPECT_EQ(q->meaning, "帽子");
  EXPECT_EQ(q->choices, (std::array<std::string, 4>{"strong", "friendly", "hat", "quiet"}));
}

TEST(DrawQuestion, FourDifferentChoicesWhateverIsDrawn) {
  const content::Seq<std::string> english{"a", "b", "c", "d"};
  const content::Seq<std::string> chinese{"甲", "乙", "丙", "丁"};
  for (int asked = 1; asked <= 4; ++asked) {
    for (int box = 1; box <= 4; ++box) {
      // The wrong choices are drawn as 3, 2, 1 from a pool shrinking from three to one, so each
      // draw is the highest index left and stays in range.
      const auto q = drawQuestion(QuizMode::ChineseToEnglish, english, chinese, scripted({asked, box, 3, 2, 1}));
      ASSERT_TRUE(q);
      // english is indexed from 1 here, since asked runs from 1 to 4 over four words.
      EXPECT_EQ(q->choices[static_cast<std::size_t>(box - 1)], english[asked]);
      EXPECT_EQ(std::set<std::string>(q->choices.begin(), q->choices.end()).size(), 4u);
    }
  }
}

TEST(DrawQuestion, TooFewWordsForFourChoicesDrawNothing) {
  // Any draw fails the test: a unit that is too small must be refused before anything is drawn.
  const auto never = [](int, int) -> int {
    ADD_FAILURE() << "drew from a unit too small";
    return 1;
  };
  EXPECT_FALSE(drawQuestion(QuizMode::EnglishToChinese, {"a", "b", "c"}, {"甲", "乙", "丙"}, never));
  EXPECT_FALSE(drawQuestion(QuizMode::EnglishToChinese, {}, {}, never));
  // Five words but only three meanings: three questions can be asked at most.
  EXPECT_FALSE(drawQuestion(QuizMode::ChineseToEnglish, {"a", "b", "c", "d", "e"}, {"甲", "乙", "丙"}, never));
}

}  // namespace
}  // namespace games::challenge
