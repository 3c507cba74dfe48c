/*
 * Draws the matching board. layCards stores each cell's pair id in matchCells and keeps the dealt
 * cards. drawCell redraws a cell from those cards, or leaves it blank once removed. A frame is
 * four lines inside the cell, and erasing a frame redraws the whole cell.
 */
#include "games/matching/matching_board.h"

#include <algorithm>

#include "ui/control.h"
#include "ui/surface.h"
#include "ui/windows.h"

namespace games::matching {

namespace {

// The part of the board the cards lie on, with a margin around the grid.
constexpr int kTableLeft = 70;
constexpr int kTableTop = 60;
constexpr int kTableWidth = 640;
constexpr int kTableHeight = 480;

// The face is chosen by whether the text is English. The text lines are measured with the board's
// own text width and placed relative to the cell.
void drawCard(const MatchingState& state, int cell, const std::string& text) {
  const CellRect r = cellRect(cell);
  const ui::Picture& face = isEnglishCard(text) ? state.englishCard : state.chineseCard;
  ui::drawPicture(state.board, face, r.left, r.top, r.width, r.height);
  const auto width = [&](std::string_view t) { return ui::textWidth(state.board, t); };
  for (const CardLine& line : cardLines(text, width)) {
    // Written to whole pixels, as the board draws: the offset is cut toward zero with the left.
    ui::writeAt(state.board, static_cast<int>(r.left + line.left), r.top + line.top, line.text);
  }
}

}  // namespace

bool isRemoved(const MatchingState& state, int cell) {
  return std::find(state.matchRemoved.begin(), state.matchRemoved.end(), cell) != state.matchRemoved.end();
}

void clearTable(MatchingState& state) {
  ui::clear(state.board, kTableLeft, kTableTop, kTableWidth, kTableHeight);
  state.matchCells.fill(0);
  state.dealtCards.clear();
  state.dealtPairs = 0;
}

// dealtPairs is set after clearTable, which zeroes it. Cells with no card keep pair id 0 and
// cannot be clicked.
void layCards(MatchingState& state, std::vector<Card> cells, int pairs) {
  clearTable(state);
  state.dealtPairs = pairs;
  for (int cell = 1; cell <= kCellCount && cell <= static_cast<int>(cells.size()); ++cell) {
    const Card& card = cells[static_cast<std::size_t>(cell - 1)];
    state.matchCells[static_cast<std::size_t>(cell - 1)] = static_cast<std::uint8_t>(card.pairId);
    drawCard(state, cell, card.text);
  }
  state.dealtCards = std::move(cells);
}

// The cell is cleared first, so a removed cell, or one past the dealt cards, stays blank.
void drawCell(const MatchingState& state, int cell) {
  const CellRect r = cellRect(cell);
  ui::clear(state.board, r.left, r.top, r.width, r.height);
  if (cell > static_cast<int>(state.dealtCards.size()) || isRemoved(state, cell)) return;
  drawCard(state, cell, state.dealtCards[static_cast<std::size_t>(cell - 1)].text);
}

void drawFrame(const MatchingState& state, int cell, ui::Colour colour) {
  ui::Control& board = ui::control(state.board);
  board.setPenColour(colour);
  board.setPenWidth(1);
  const CellRect r = cellRect(cell);
  // One is taken away so the frame stays inside the cell: with left 70 and width 100, right is
  // 169.
  const int right = r.left + r.width - 1;
  const int bottom = r.top + r.height - 1;
  ui::drawLine(state.board, r.left, r.top, right, r.top);
  ui::drawLine(state.board, right, r.top, right, bottom);
  ui::drawLine(state.board, right, bottom, r.left, bottom);
  ui::drawLine(state.board, r.left, bottom, r.left, r.top);
}

void eraseFrame(const MatchingState& state, int cell) { drawCell(state, cell); }

}  // namespace games::matching
