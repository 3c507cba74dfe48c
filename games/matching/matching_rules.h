#pragma once

// The matching game's rules that need no window: which words go on the board, where each card
// lies, which cell a point hits, how a card's text is laid out, how fast the clock runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/sequence.h"

namespace games::matching {

inline constexpr int kCellCount = 48;
inline constexpr int kColumns = 8;
inline constexpr int kCellWidth = 79;
inline constexpr int kCellHeight = 69;
// Ticks of the time bar in one level.
inline constexpr int kFullTime = 120;
// A board needs at least this many word pairs.
inline constexpr int kFewestPairs = 6;
inline constexpr int kMostPairs = 12;

struct CellRect {
  int left = 0;
  int top = 0;
  int width = kCellWidth;
  int height = kCellHeight;
  bool operator==(const CellRect&) const = default;
};

// Cell 1 is top left, 8 to a row. Cells outside 1 … 48 are a programming error.
CellRect cellRect(int cell);

// The cell under a point of the board, or 0 when the point is outside the grid; the grid's own
// edges (x 89 and 721, y 80 and 494) count as outside.
int cellAt(int x, int y);

// The clock's period for a difficulty item value (1, 2, 3); nothing for any other value, which
// leaves the clock as it is.
std::optional<int> tickInterval(int difficulty);

// A random integer a … b, as the program's random source draws it.
using Draw = std::function<int(int a, int b)>;

// The pairs on the board: English word k and its meaning are pair k. Six or twelve pairs.
struct BoardWords {
  content::Seq<std::string> english;
  content::Seq<std::string> chinese;
  int pairs() const { return english.size(); }
};

// Exactly 6 or 12 words are taken whole; of 7 to 11 words six, of more than 12 twelve are drawn
// one by one from the words not yet drawn. Fewer than 6 words give nothing: no board can be dealt.
std::optional<BoardWords> pickBoardWords(content::Seq<std::string> english, content::Seq<std::string> chinese,
                                         const Draw& draw);

struct Card {
  int pairId = 0;     // English card of pair k: k; its meaning: k + pairs
  std::string text;   // as shown: notes in full-width parentheses stripped
  bool operator==(const Card&) const = default;
};

// The 48 cards in cell order: with 12 pairs each word and each meaning lies twice on the board,
// with 6 pairs four times. Each cell draws one of the cards not yet laid.
std::vector<Card> dealCards(const BoardWords& words, const Draw& draw);

// Any English card of a pair matches any card of its meaning, and nothing else does.
bool isPair(int firstId, int secondId, int pairs);

// English cards wear the English card picture: their text starts with an ASCII byte.
bool isEnglishCard(std::string_view text);

struct CardLine {
  std::string text;
  double left = 0;  // from the cell's left edge; the same for every line, centring the whole text
  int top = 0;      // from the cell's top
  bool operator==(const CardLine&) const = default;
};

// Width in pixels of a text in the board's font.
using Measure = std::function<int(std::string_view text)>;

// A card's text in lines of at most 8 bytes, by the pixel width of the whole text: up to 58
// pixels one line (the whole text), up to 116 two, up to 172 three, wider four. Lines end before
// a character that would not fit whole, so a text mixing letters and Chinese may need a line more
// than its width says; what is left after the fourth line goes on the fourth.
// One line, 30 pixels down, is centred. Two lines (30 and 50 down), three or four (10, 30, 50; or
// 1, 18, 35, 52 down, to stay on the 69-pixel card) are centred by their widest line: centred by
// the whole text they would start left of their card, over its border or beyond it.
std::vector<CardLine> cardLines(std::string_view text, const Measure& width);

}  // namespace games::matching
