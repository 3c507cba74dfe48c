/*
 * Tests the rules of the sentence-ordering game: splitting a sentence into words at single blanks,
 * which sentences are playable (two to nine words), where each word's slot lies, how a clicked
 * word's width grows and shrinks, and when an assembled answer line counts as right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/ordering/ordering_rules.h"

namespace games::ordering {
namespace {

struct WordsCase {
  const char* what;
  std::string sentence;
  std::vector<std::string> words;
  bool playable;
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.what; }

class SentenceWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SentenceWordsTest, SplitsAtSingleBlanksAndKeepsOnlyTwoToNineWords) {
  const WordsCase& c = GetParam();
  // Every single blank splits, so two blanks in a row give an empty word between them, while a
  // trailing blank adds no word.
  EXPECT_EQ(sentenceWords(c.sentence), c.words);
  EXPECT_EQ(isPlayable(c.sentence), c.playable);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceWordsTest,
    ::testing::Values(
        WordsCase{"punctuation stays on its word", "Where's my schoolbag?", {"Where's", "my", "schoolbag?"}, true},
        WordsCase{"two blanks give an empty word", "Oh,  sorry.", {"Oh,", "", "sorry."}, true},
        WordsCase{"a blank at the end gives no word", "Excuse me. ", {"Excuse", "me."}, true},
        WordsCase{"a placeholder line is one word", "$", {"$"}, false},
        WordsCase{"an empty line has no words", "", {}, false},
        WordsCase{"nine words fit", "a b c d e f g h i", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, true},
        WordsCase{"ten words do not", "a b c d e f g h i j", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
                  false}));

TEST(PlayableSentencesTest, ListsTheNumbersOfTheSentencesThatFitTheRow) {
  const content::Seq<std::string> english{"Unit", "$", "Where's my schoolbag?", "a b c d e f g h i j", "Excuse me."};
  // Numbers are 1-based positions in the list; the one-word lines and the ten-word line are left
  // out.
  EXPECT_EQ(playableSentences(english), (std::vector<int>{3, 5}));
  EXPECT_TRUE(playableSentences(content::Seq<std::string>{"$", "One"}).empty());
}

TEST(SlotPlacesTest, ThirteenPixelsAByteAndTwentyBetweenSlots) {
  // Each slot is 13 pixels a byte wide and starts 20 pixels after the previous one ends: 10 + 130
  // + 20 = 160 and 160 + 91 + 20 = 271.
  EXPECT_EQ(slotPlaces({"schoolbag?", "Where's", "my"}),
            (std::vector<SlotPlace>{{10, 130}, {160, 91}, {271, 26}}));
  // An empty word (two blanks in a row) takes no room but keeps its gap.
  EXPECT_EQ(slotPlaces({"Oh,", "", "sorry."}), (std::vector<SlotPlace>{{10, 39}, {69, 0}, {89, 78}}));
}

TEST(ClickedWidthTest, GrowsByHalfAndShrinksBackTruncating) {
  // 65 × 1.5 = 97.5 truncates to 97, and 97 / 1.5 ≈ 64.7 truncates to 64, one pixel below where
  // the word started.
  EXPECT_EQ(enlargedWidth(65), 97);
  EXPECT_EQ(normalWidth(97), 64);
  EXPECT_EQ(enlargedWidth(0), 0);
}

struct AnswerCase {
  const char* what;
  std::string sentence;
  std::string answerLine;
  bool right;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.what; }

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, ComparesTheTrimmedAnswerLineExactly) {
  // The answer line is trimmed of plain and full-width blanks and then compared exactly, so a
  // sentence ending in a blank can never equal the trimmed line.
  EXPECT_EQ(isRightAnswer(GetParam().sentence, GetParam().answerLine), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(
        AnswerCase{"assembled with its leading blank", "Where's my schoolbag?", " Where's my schoolbag?", true},
        AnswerCase{"full-width blanks around it", "Excuse me.", "　Excuse me.　", true},
        AnswerCase{"letter case counts", "Excuse me.", " excuse me.", false},
        AnswerCase{"a word twice", "Excuse me.", " Excuse Excuse me.", false},
        AnswerCase{"the hint is no answer", "Excuse me.",
                   "请按照你认为正确的单词顺序单击上面单词，然后看看我什么变化哦...", false},
        AnswerCase{"a sentence ending in a blank can never be matched", "Excuse me. ", " Excuse me.", false},
        AnswerCase{"an empty game is never won", "", "", false}));

}  // namespace
}  // namespace games::ordering
