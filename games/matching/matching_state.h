#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/bilingual.h"
#include "content/sequence.h"
#include "games/matching/matching_rules.h"
#include "ui/control_ref.h"
#include "ui/pictures/picture.h"

namespace games::matching {

// Where Load unit takes a unit's words from: the built-in word lists, unless a test says
// otherwise.
using UnitWords = std::function<content::Pairs(int unit)>;

// The matching game's globals. They outlive the game window; every window creation loads a unit
// and deals a new board, so nothing of an earlier game shows through.
struct MatchingState {
  // The chosen unit's words and meanings.
  content::Seq<std::string> matchEnglish;
  content::Seq<std::string> matchChinese;
  // The pairs on the board: 12 or 6, or none when the unit has too few words to deal.
  content::Seq<std::string> boardEnglish;
  content::Seq<std::string> boardChinese;

  // Pair id of the card in each cell, 0 for a cell without a card (no board dealt).
  std::array<std::uint8_t, kCellCount> matchCells{};
  // The cards as dealt, in cell order, and the number of pairs they were dealt from. A time-out
  // deals before it loads the next word set, so the board lists may already hold other words.
  std::vector<Card> dealtCards;
  int dealtPairs = 0;
  // Cells cleared so far, in clearing order.
  std::vector<std::uint8_t> matchRemoved;
  std::uint8_t matchSelectedId = 0;  // 0: no card selected
  std::uint8_t matchSelectedCell = 0;
  int matchSelecting = 0;
  std::uint8_t matchHoverCell = 0;   // 0: no hover frame

  // Whether this game started the looping music and nothing has stopped all sound since, so the
  // loop is never started over itself.
  bool musicPlaying = false;

  // The window's controls, valid while it is loaded (set at its creation).
  ui::ControlRef board;
  ui::ControlRef timeBar;
  ui::ControlRef clock;
  ui::ControlRef unitSelector;
  ui::ControlRef levelSelector;

  // The two card faces, decoded to the cell's size once.
  ui::Picture englishCard;
  ui::Picture chineseCard;

  UnitWords unitWords;
};

MatchingState& matchingState();

}  // namespace games::matching
