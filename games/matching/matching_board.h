#pragma once

// Drawing the matching game's cards and frames on its board.

#include "games/matching/matching_state.h"
#include "ui/colour.h"

namespace games::matching {

inline constexpr ui::Colour kSelectionFrame = 0xFF0000;  // blue
inline constexpr ui::Colour kHoverFrame = 0x0000FF;      // red

// Clears the card table and lays the cards of `cells` (in cell order), dealt from `pairs` pairs.
void layCards(MatchingState& state, std::vector<Card> cells, int pairs);

// Clears the card table and forgets every card: nothing can be clicked.
void clearTable(MatchingState& state);

// The card of a cell as dealt, without frames; an empty cell for a cleared or empty one.
void drawCell(const MatchingState& state, int cell);

// A one-pixel frame just inside the cell's rectangle; erasing it shows the cell as it is.
void drawFrame(const MatchingState& state, int cell, ui::Colour colour);
void eraseFrame(const MatchingState& state, int cell);

bool isRemoved(const MatchingState& state, int cell);

}  // namespace games::matching
