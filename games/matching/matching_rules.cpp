/*
 * Builds the matching game's board from plain inputs: pickBoardWords trims and draws the word
 * pairs, dealCards turns them into 48 shuffled cards, cellRect and cellAt convert between cell
 * numbers and board pixels, and cardLines lays out a card's text. Randomness and text width come
 * in as Draw and Measure functions, so each result depends only on its arguments. Lists are
 * 1-based Seq values, and takeOut is how each draw removes an entry so it cannot be drawn again.
 */
#include "games/matching/matching_rules.h"

#include <algorithm>
#include <cstdlib>

#include "content/text.h"
#include "ui/fatal.h"

namespace games::matching {

namespace {

// The grid's outer edges on the board.
constexpr int kGridLeft = 89;
// The right and bottom edges are the far sides of column 8 and row 6: 89 + 8 × 79 = 721 and 80 + 6
// × 69 = 494.
constexpr int kGridRight = 721;
constexpr int kGridTop = 80;
constexpr int kGridBottom = 494;

// A text too wide for one line is cut into pieces of at most this many bytes, and into no more
// than this many pieces, the last taking whatever remains.
constexpr int kLineBytes = 8;
constexpr int kMostLines = 4;

// Takes one entry out of a 1-based list, closing the gap.
template <typename T>
T takeOut(content::Seq<T>& list, int index) {
  // The entry is copied out before the erase; index - 1 turns the 1-based position into a vector
  // offset, so index must lie in 1 … size.
  T taken = list[index];
  std::vector<T> rest = list.items();
  rest.erase(rest.begin() + (index - 1));
  list.replace(content::Seq<T>(std::move(rest)));
  return taken;
}

// Lines a text of this pixel width is written on.
int rowsForWidth(int width) {
  if (width <= 58) return 1;
  if (width <= 116) return 2;
  if (width <= 172) return 3;
  return kMostLines;
}

// Tops of the lines, from the cell's top.
int rowTop(int rows, int row) {
  if (rows <= 2) return 30 + 20 * row;
  if (rows == 3) return 10 + 20 * row;
  return 1 + 17 * row;
}

}  // namespace

CellRect cellRect(int cell) {
  if (cell < 1 || cell > kCellCount) ui::fatal("连连看：没有第" + std::to_string(cell) + "格");
  // Cell 10 gives column 9 % 8 + 1 = 2 and row 9 / 8 + 1 = 2, so its rectangle starts at left 79 ×
  // 2 + 10 = 168 and top 69 + 80 = 149.
  const int column = (cell - 1) % kColumns + 1;
  const int row = (cell - 1) / kColumns + 1;
  return {kCellWidth * column + 10, kCellHeight * (row - 1) + 80, kCellWidth, kCellHeight};
}

int cellAt(int x, int y) {
  if (x <= kGridLeft || x >= kGridRight || y <= kGridTop || y >= kGridBottom) return 0;
  // The row part is 0-based times 8, while the column comes out 1-based because x is measured from
  // 10, one cell width left of the grid; point (200, 160) gives 80 / 69 = 1, so 8, plus 190 / 79 =
  // 2, making cell 10.
  return (y - kGridTop) / kCellHeight * kColumns + (x - 10) / kCellWidth;
}

// A higher difficulty gives a shorter period: level 3 ticks three times as often as level 1.
std::optional<int> tickInterval(int difficulty) {
  switch (difficulty) {
    case 1: return 750;
    case 2: return 500;
    case 3: return 250;
    default: return std::nullopt;
  }
}

std::optional<BoardWords> pickBoardWords(content::Seq<std::string> english, content::Seq<std::string> chinese,
                                         const Draw& draw) {
  // A meaning missing at the end of a list leaves its word out rather than pair it with nothing.
  while (chinese.size() < english.size()) takeOut(english, english.size());
  while (english.size() < chinese.size()) takeOut(chinese, chinese.size());
  // Both lists now have the same length, one entry per pair.
  const int words = english.size();
  if (words < kFewestPairs) return std::nullopt;
  if (words == kFewestPairs || words == kMostPairs) return BoardWords{std::move(english), std::move(chinese)};

  // Nine words give six pairs drawn; thirteen or more give twelve.
  const int pairs = words > kMostPairs ? kMostPairs : kFewestPairs;
  BoardWords board;
  for (int i = 0; i < pairs; ++i) {
    // The same position is taken out of both lists, keeping each word with its meaning; the range
    // shrinks by one each draw, so no pair is drawn twice.
    const int r = draw(1, english.size());
    board.english.append(takeOut(english, r));
    board.chinese.append(takeOut(chinese, r));
  }
  return board;
}

std::vector<Card> dealCards(const BoardWords& words, const Draw& draw) {
  const int pairs = words.pairs();
  if (pairs != kFewestPairs && pairs != kMostPairs) {
    ui::fatal("连连看：一副牌须有6对或12对单词，这里有" + std::to_string(pairs) + "对");
  }
  // Each half of the board holds 24 cards: 6 pairs × 4 or 12 pairs × 2.
  const int copies = pairs == kFewestPairs ? 4 : 2;
  content::Seq<Card> left;
  for (int i = 1; i <= kCellCount / 2; ++i) {
    // With 12 pairs, i = 1 and 2 give pair 1 and i = 23 and 24 give pair 12; with 6 pairs, each
    // run of four consecutive i shares a pair.
    const int pair = (i - 1) / copies + 1;
    left.append({pair, content::text::stripNotes(words.english[pair])});
  }
  for (int i = 1; i <= kCellCount / 2; ++i) {
    const int pair = (i - 1) / copies + 1;
    // Meaning cards take ids pairs + 1 … 2 × pairs, which lets isPair match by the difference
    // alone.
    left.append({pair + pairs, content::text::stripNotes(words.chinese[pair])});
  }
  std::vector<Card> cells;
  cells.reserve(kCellCount);
  // Each cell draws from the cards still left, a shuffle without replacement over all 48.
  for (int cell = 1; cell <= kCellCount; ++cell) cells.push_back(takeOut(left, draw(1, left.size())));
  return cells;
}

// With 12 pairs, ids 3 and 15 match in either order; two cards of the same side never do, since
// their ids differ by less than pairs.
bool isPair(int firstId, int secondId, int pairs) { return std::abs(firstId - secondId) == pairs; }

bool isEnglishCard(std::string_view text) {
  // The byte is read as unsigned so that lead bytes of multibyte characters, 0x80 and above, count
  // as not English.
  return !text.empty() && static_cast<unsigned char>(text.front()) < 0x80;
}

std::vector<CardLine> cardLines(std::string_view text, const Measure& width) {
  const int whole = width(text);
  std::vector<std::string> pieces;
  // A text that fits one line stays whole whatever its byte count; an empty text gives no lines at
  // all.
  if (rowsForWidth(whole) == 1) {
    if (!text.empty()) pieces.emplace_back(text);
  } else {
    for (std::string_view rest = text; !rest.empty();) {
      // Pieces are cut from the front in turn; once three are taken, the fourth holds the rest
      // however long it is.
      std::string piece =
          static_cast<int>(pieces.size()) + 1 == kMostLines ? std::string(rest) : content::text::left(rest, kLineBytes);
      rest.remove_prefix(piece.size());
      pieces.push_back(std::move(piece));
    }
  }
  // Cutting by bytes can give more pieces than the width predicts, and the line tops follow the
  // larger count.
  const int rows = std::max(rowsForWidth(whole), static_cast<int>(pieces.size()));
  int shownWidth = whole;
  if (pieces.size() > 1) {
    shownWidth = 0;
    for (const std::string& piece : pieces) shownWidth = std::max(shownWidth, width(piece));
  }
  // A single 40-pixel line gives (79 − 40) / 2 = 19.5; text wider than 79 pixels gives a negative
  // offset.
  const double left = (kCellWidth - shownWidth) / 2.0;
  std::vector<CardLine> lines;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) lines.push_back({pieces[i], left, rowTop(rows, i)});
  return lines;
}

}  // namespace games::matching
