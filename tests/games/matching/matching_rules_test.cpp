/*
 * Tests the pure rules behind the matching game: hit-testing and cell rectangles on the 8 by 6
 * grid, the tick interval for each level, the choice of board words, the 48-card deal, pair ids,
 * telling English faces from Chinese ones, and splitting a card's text into lines. The rules take
 * the random draw and the text width as functions. So the tests pass fixed draws (first, last,
 * counting ones) and fixed widths, which makes every result exact and lets each case trace the
 * steps a draw or a width leads to.
 */
#include "games/matching/matching_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/text.h"

namespace games::matching {
namespace {

using content::Seq;

// Draws the first of what is left every time: the lists come out in their own order.
int first(int a, int) { return a; }
// Draws the last every time.
int last(int, int b) { return b; }

// Builds the 1-based list stem1 to stemN, so each text carries its index and a test can see which
// word went with which meaning.
Seq<std::string> numbered(const char* stem, int count) {
  Seq<std::string> out;
  for (int i = 1; i <= count; ++i) out.append(stem + std::to_string(i));
  return out;
}

// --- the grid ---------------------------------------------------------------------------------

struct HitCase {
  const char* what;
  int x, y;
  int cell;
};
// Names each parameter by its description in the test output.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

class GridHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(GridHitTest, FindsTheCellUnderThePoint) {
  EXPECT_EQ(cellAt(GetParam().x, GetParam().y), GetParam().cell);
}

// Columns are 79 pixels apart starting at x 89, and rows 69 apart starting at y 80, so x 168 and y
// 149 already belong to the next column or row; the outer edges, x 89 and 721 and y 80 and 494,
// belong to no cell.
INSTANTIATE_TEST_SUITE_P(
    Board, GridHitTest,
    ::testing::Values(HitCase{"first pixel inside the grid", 90, 81, 1},
                      HitCase{"the grid's left edge is outside", 89, 100, 0},
                      HitCase{"the grid's right edge is outside", 721, 100, 0},
                      HitCase{"the grid's top edge is outside", 100, 80, 0},
                      HitCase{"the grid's bottom edge is outside", 100, 494, 0},
                      HitCase{"far outside: the time bar", 300, 30, 0},
                      HitCase{"last pixel of column 1", 167, 100, 1},
                      HitCase{"first pixel of column 2", 168, 100, 2},
                      HitCase{"last pixel of row 1", 100, 148, 1},
                      HitCase{"first pixel of row 2", 100, 149, 9},
                      HitCase{"top right cell", 720, 81, 8},
                      HitCase{"bottom left cell", 90, 493, 41},
                      HitCase{"bottom right cell", 720, 493, 48}));

TEST(CellRect, RowsOfEightFromTheTopLeft) {
  // Rectangles give left, top, width and height. Cell 9 starts row 2 at 80 + 69 = 149, and cell 48
  // lies at 89 + 7 × 79 = 642 and 80 + 5 × 69 = 425.
  EXPECT_EQ(cellRect(1), (CellRect{89, 80, 79, 69}));
  EXPECT_EQ(cellRect(8), (CellRect{642, 80, 79, 69}));
  EXPECT_EQ(cellRect(9), (CellRect{89, 149, 79, 69}));
  EXPECT_EQ(cellRect(48), (CellRect{642, 425, 79, 69}));
  // Every cell's rectangle hits back to itself, at its inner corners.
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const CellRect r = cellRect(cell);
    EXPECT_EQ(cellAt(r.left + 1, r.top + 1), cell);
    // The bottom right corner is one pixel before the next cell's left and top edges, for example
    // 89 + 79 - 1 = 167 for cell 1.
    EXPECT_EQ(cellAt(r.left + r.width - 1, r.top + r.height - 1), cell);
  }
}

TEST(TickInterval, ThreeSpeedsAndNothingElse) {
  EXPECT_EQ(tickInterval(1), 750);
  EXPECT_EQ(tickInterval(2), 500);
  EXPECT_EQ(tickInterval(3), 250);
  // Any other index gives no interval, including -1 for an empty selection.
  EXPECT_EQ(tickInterval(0), std::nullopt);
  EXPECT_EQ(tickInterval(-1), std::nullopt);  // no item chosen
  EXPECT_EQ(tickInterval(4), std::nullopt);
}

// --- the words on the board -------------------------------------------------------------------

struct PickCase {
  const char* what;
  int words;
  int chineseWords;
  int expectedPairs;  // 0: no board
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.what; }

class PickBoardWordsTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickBoardWordsTest, TakesSixOrTwelvePairsThatStayTogether) {
  const PickCase& c = GetParam();
  int draws = 0;
  // A draw takes a range a to b inclusive and returns one value in it; this one returns the middle
  // and counts how often it is called.
  const auto counting = [&](int a, int b) {
    ++draws;
    return (a + b) / 2;
  };
  const auto board = pickBoardWords(numbered("w", c.words), numbered("词", c.chineseWords), counting);
  if (c.expectedPairs == 0) {
    EXPECT_FALSE(board.has_value());
    return;
  }
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->pairs(), c.expectedPairs);
  ASSERT_EQ(board->chinese.size(), c.expectedPairs);
  std::map<std::string, int> seen;
  for (int k = 1; k <= board->pairs(); ++k) {
    // Word n keeps its own meaning n.
    EXPECT_EQ(board->english[k].substr(1), board->chinese[k].substr(3)) << k;
    ++seen[board->english[k]];
  }
  EXPECT_EQ(static_cast<int>(seen.size()), c.expectedPairs) << "a word was picked twice";
  const int usable = std::min(c.words, c.chineseWords);
  // With exactly 6 or 12 usable pairs, all of them are taken without drawing; otherwise there is
  // one draw for each pair picked.
  EXPECT_EQ(draws, usable == 6 || usable == 12 ? 0 : c.expectedPairs);
}

// Fewer than 6 usable pairs make no board, 6 to 11 give 6, and 12 or more give 12; an unmatched
// word or meaning on either side is dropped.
INSTANTIATE_TEST_SUITE_P(
    Units, PickBoardWordsTest,
    ::testing::Values(PickCase{"unit 1: 16 words give 12 drawn pairs", 16, 16, 12},
                      PickCase{"13 words give 12", 13, 13, 12},
                      PickCase{"exactly 12 are all taken", 12, 12, 12},
                      PickCase{"unit 3: 11 words give 6", 11, 11, 6},
                      PickCase{"7 words give 6", 7, 7, 6},
                      PickCase{"exactly 6 are all taken", 6, 6, 6},
                      PickCase{"5 words make no board", 5, 5, 0},
                      PickCase{"no words make no board", 0, 0, 0},
                      PickCase{"a word without a meaning is left out", 7, 6, 6},
                      PickCase{"so is a lone meaning: 6 full pairs remain", 6, 7, 6}));

TEST(PickBoardWords, EachDrawTakesFromTheWordsLeft) {
  // Drawing the last every time takes the words from the end, none twice.
  const auto board = pickBoardWords(numbered("w", 11), numbered("词", 11), last);
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->english, (Seq<std::string>{"w11", "w10", "w9", "w8", "w7", "w6"}));
  EXPECT_EQ(board->chinese, (Seq<std::string>{"词11", "词10", "词9", "词8", "词7", "词6"}));
}

// --- the deal ---------------------------------------------------------------------------------

struct DealCase {
  const char* what;
  int pairs;
  int copies;
};
void PrintTo(const DealCase& c, std::ostream* out) { *out << c.what; }

class DealCardsTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealCardsTest, LaysEveryWordAndMeaningTheSameNumberOfTimes) {
  const DealCase& c = GetParam();
  const BoardWords words{numbered("w", c.pairs), numbered("词", c.pairs)};
  int calls = 0;
  const auto middle = [&](int a, int b) {
    ++calls;
    // Returns a value in a to b that shifts with each call, so the deal is mixed yet repeatable;
    // the first call on 1 to 48 gives (1 + 48 + 1) % 48 + 1 = 3.
    return (a + b + calls) % (b - a + 1) + a;
  };
  const std::vector<Card> cells = dealCards(words, middle);
  ASSERT_EQ(cells.size(), 48u);
  std::map<int, int> byId;
  for (const Card& card : cells) {
    ++byId[card.pairId];
    // The id tells the card's text: k is word k, k + pairs its meaning.
    const std::string expected =
        card.pairId <= c.pairs ? words.english[card.pairId] : words.chinese[card.pairId - c.pairs];
    EXPECT_EQ(card.text, expected);
  }
  ASSERT_EQ(static_cast<int>(byId.size()), 2 * c.pairs);
  for (const auto& [id, count] : byId) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 2 * c.pairs);
    // 12 pairs give 24 ids × 2 = 48 cards, and 6 pairs give 12 ids × 4 = 48.
    EXPECT_EQ(count, c.copies) << "pair id " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, DealCardsTest,
                         ::testing::Values(DealCase{"twelve pairs: each card twice", 12, 2},
                                           DealCase{"six pairs: each card four times", 6, 4}));

TEST(DealCards, EachCellDrawsFromTheCardsLeft) {
  const BoardWords words{numbered("w", 12), numbered("词", 12)};
  // Always the first card left: words in order, each twice, then the meanings.
  const std::vector<Card> inOrder = dealCards(words, first);
  EXPECT_EQ(inOrder[0], (Card{1, "w1"}));
  EXPECT_EQ(inOrder[1], (Card{1, "w1"}));
  EXPECT_EQ(inOrder[2], (Card{2, "w2"}));
  // 12 words at 2 copies fill indices 0 to 23, so index 24 holds the first meaning, id 13.
  EXPECT_EQ(inOrder[24], (Card{13, "词1"}));
  EXPECT_EQ(inOrder[47], (Card{24, "词12"}));
  // Always the last: the meanings first, from the end.
  const std::vector<Card> reversed = dealCards(words, last);
  EXPECT_EQ(reversed[0], (Card{24, "词12"}));
  EXPECT_EQ(reversed[47], (Card{1, "w1"}));
}

TEST(DealCards, MeaningsLoseTheirNotesInFullWidthParentheses) {
  Seq<std::string> english{"hat", "b", "c", "d", "e", "f"};
  Seq<std::string> chinese{"帽子（长指带檐的）", "他（她、它）们", "为（自己）取用", "丁", "戊", "己"};
  const std::vector<Card> cells = dealCards({english, chinese}, first);
  std::map<std::string, int> texts;
  for (const Card& card : cells) ++texts[card.text];
  // The note in full-width brackets is removed wherever it stands, at the end or in the middle,
  // and the text around it is joined.
  EXPECT_EQ(texts["帽子"], 4);
  EXPECT_EQ(texts["他们"], 4);
  EXPECT_EQ(texts["为取用"], 4);
  EXPECT_EQ(texts.count("帽子（长指带檐的）"), 0u);
}

TEST(Pairs, AWordMatchesOnlyItsMeaning) {
  // With 12 pairs, word 3 pairs with 3 + 12 = 15, in either order.
  EXPECT_TRUE(isPair(3, 15, 12));
  EXPECT_TRUE(isPair(15, 3, 12));  // meaning first, then the word
  EXPECT_TRUE(isPair(2, 8, 6));
  EXPECT_FALSE(isPair(3, 3, 12));  // two English cards of one pair, or one card twice
  EXPECT_FALSE(isPair(3, 16, 12));
  EXPECT_FALSE(isPair(15, 16, 12));
  // With 6 pairs the meaning of word 2 is 8, so 14 pairs with nothing.
  EXPECT_FALSE(isPair(2, 14, 6));
}

TEST(CardFaces, EnglishCardsStartWithAnAsciiByte) {
  // Only the first byte is judged, so an apostrophe or a blank later on does not matter; a text
  // starting with a full-width bracket, or an empty text, is not English.
  EXPECT_TRUE(isEnglishCard("teacher's desk"));
  EXPECT_TRUE(isEnglishCard("TV"));
  EXPECT_FALSE(isEnglishCard("电视"));
  EXPECT_FALSE(isEnglishCard("（注）x"));
  EXPECT_FALSE(isEnglishCard(""));
}

// --- a card's text in lines -------------------------------------------------------------------

constexpr int kSevenPerByte = -1;

struct LinesCase {
  const char* what;
  std::string text;
  int width;  // of the whole text; lines are 7 pixels a byte (kSevenPerByte: so is the text)
  std::vector<CardLine> expected;
};
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.what; }

class CardLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CardLinesTest, CutsEveryEightBytesAndCentresTheText) {
  const LinesCase& c = GetParam();
  // Gives c.width for the whole text and 7 pixels a unit of text::length for each line, so the
  // whole width sets the line count and the line widths set the centring.
  const auto width = [&](std::string_view t) {
    return t == c.text && c.width != kSevenPerByte ? c.width : 7 * content::text::length(t);
  };
  const std::vector<CardLine> got = cardLines(c.text, width);
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, c.expected[i].text) << "line " << i + 1;
    EXPECT_DOUBLE_EQ(got[i].left, c.expected[i].left) << "line " << i + 1;
    EXPECT_EQ(got[i].top, c.expected[i].top) << "line " << i + 1;
  }
  // No character is lost or cut.
  std::string joined;
  for (const CardLine& line : got) joined += line.text;
  // Joining the lines must give back the exact text, with no byte dropped or split.
  EXPECT_EQ(joined, c.text);
}

// The width sets the lines: up to 58 one line at 30 down, then two, three from 117, four above
// 172. The 8-byte cut can need more lines than the width says. Lines are centred in the 79-pixel
// cell by the widest, for example (79 - 56) / 2 = 11.5 for eight letters, or (79 - 112) / 2 =
// -16.5 when a fourth line holds 16.
INSTANTIATE_TEST_SUITE_P(
    Widths, CardLinesTest,
    ::testing::Values(
        LinesCase{"up to 58 pixels: the whole text on one line, 30 down", "classroom", 58,
                  {{"classroom", 10.5, 30}}},
        LinesCase{"70 pixels: bytes 1-8 and 9-16, 30 and 50 down, centred by the wider", "blackboard", 70,
                  {{"blackboa", 11.5, 30}, {"rd", 11.5, 50}}},
        LinesCase{"100 pixels: centred by the whole text they would start left of the cell",
                  "teacher's desk", 100, {{"teacher'", 11.5, 30}, {"s desk", 11.5, 50}}},
        LinesCase{"116 pixels is still two lines", "一二三四五六七八", 116,
                  {{"一二三四", 11.5, 30}, {"五六七八", 11.5, 50}}},
        LinesCase{"a Chinese character across byte 8 moves whole to the next line", "a一二三四五",
                  70, {{"a一二三", 15, 30}, {"四五", 15, 50}}},
        LinesCase{"117 pixels: three lines from 10 down, centred by the widest", "一二三四五六七八九",
                  kSevenPerByte, {{"一二三四", 11.5, 10}, {"五六七八", 11.5, 30}, {"九", 11.5, 50}}},
        LinesCase{"over 172 pixels: four lines on the card", "舅父；叔父；伯父；姑父；姨父", kSevenPerByte,
                  {{"舅父；叔", 11.5, 1}, {"父；伯父", 11.5, 18}, {"；姑父；", 11.5, 35}, {"姨父", 11.5, 52}}},
        LinesCase{"mixed text needing a line more than its width says", "a一二三四五六七x", 110,
                  {{"a一二三", 11.5, 10}, {"四五六七", 11.5, 30}, {"x", 11.5, 50}}},
        LinesCase{"narrow letters need more lines than their width says", std::string(21, 'i'),
                  60,
                  {{"iiiiiiii", 11.5, 10}, {"iiiiiiii", 11.5, 30}, {"iiiii", 11.5, 50}}},
        LinesCase{"what is left after the fourth line stays on it", std::string(40, 'i'), 100,
                  {{"iiiiiiii", -16.5, 1}, {"iiiiiiii", -16.5, 18}, {"iiiiiiii", -16.5, 35},
                   {std::string(16, 'i'), -16.5, 52}}},
        LinesCase{"no text, no line", "", 0, {}}));

}  // namespace
}  // namespace games::matching
