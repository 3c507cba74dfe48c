/*
 * Checks the tile shuffle and the cutting of words into characters, driving the shuffle with a
 * scripted random source. Each case lists the numbers the draw function returns. The fake draw
 * records every range it is asked for and flags a script that runs short, runs long or gives a
 * number above the range. The letter picked by the first draw ends up last in the result, so
 * always drawing 1 gives the word reversed.
 */
#include "games/letters/letter_tiles.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace games::letters {
namespace {

using Tiles = std::vector<std::string>;

struct TilesCase {
  const char* what;
  std::string word;
  std::vector<int> draws;  // the numbers the random source gives, in order
  std::optional<Tiles> expected;
};

void PrintTo(const TilesCase& c, std::ostream* out) { *out << c.what; }

class ShuffledTilesTest : public ::testing::TestWithParam<TilesCase> {};

TEST_P(ShuffledTilesTest, LaysTheLettersOutFromTheRightmostTileOn) {
  const TilesCase& c = GetParam();
  std::deque<int> draws(c.draws.begin(), c.draws.end());
  std::vector<int> ranges;
  // The lower bound must be 1. When the script runs out, the draw returns 1 so the shuffle can
  // still finish and the failure is reported.
  const auto draw = [&](int a, int b) {
    EXPECT_EQ(a, 1);
    ranges.push_back(b);
    EXPECT_FALSE(draws.empty()) << "more draws than the case gives";
    if (draws.empty()) return a;
    const int r = draws.front();
    draws.pop_front();
    EXPECT_LE(r, b);
    return r;
  };
  EXPECT_EQ(shuffledTiles(c.word, draw), c.expected);
  EXPECT_TRUE(draws.empty()) << "fewer draws than the case gives";
  // Each draw picks from the letters still left.
  for (std::size_t k = 0; k < ranges.size(); ++k) EXPECT_EQ(ranges[k], static_cast<int>(ranges.size() - k));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ShuffledTilesTest,
    ::testing::Values(
        TilesCase{"always the first letter left: the word reversed", "cute", {1, 1, 1, 1},
                  Tiles{"e", "t", "u", "c"}},
        TilesCase{"always the last letter left: the word in order", "cute", {4, 3, 2, 1},
                  Tiles{"c", "u", "t", "e"}},
        TilesCase{"a blank inside the word is a tile", "maths book", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                  Tiles{"k", "o", "o", "b", " ", "s", "h", "t", "a", "m"}},
        TilesCase{"fifteen letters fill the row",
                  "football player",
                  {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                  Tiles{"f", "o", "o", "t", "b", "a", "l", "l", " ", "p", "l", "a", "y", "e", "r"}},
        TilesCase{"sixteen letters do not fit, and nothing is drawn", "footballs player", {},
                  std::nullopt},
        TilesCase{"no word, no tiles", "", {}, Tiles{}},
        TilesCase{"a Chinese character is one tile, never two halves", "a我", {2, 1},
                  Tiles{"a", "我"}}));

// "teacher's desk" has 14 characters, counting the apostrophe and the blank.
TEST(WordLetters, CutsAWordIntoWholeCharacters) {
  EXPECT_EQ(wordLetters("toy"), (Tiles{"t", "o", "y"}));
  EXPECT_EQ(wordLetters("teacher's desk").size(), 14u);
  EXPECT_EQ(wordLetters("哇；呀"), (Tiles{"哇", "；", "呀"}));
  EXPECT_TRUE(wordLetters("").empty());
}

}  // namespace
}  // namespace games::letters
