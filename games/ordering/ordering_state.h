#pragma once

#include <optional>
#include <string>

#include "content/sequence.h"
#include "ui/control_ref.h"

namespace games::ordering {

// The sentence ordering game's globals. They outlive the game window: a new window starts with
// what the last one left, except the last clicked word, which belongs to its window and game.
struct OrderingState {
  // Copies of the page's texts, taken when the window opens.
  content::Seq<std::string> orderingEnglish;
  content::Seq<std::string> orderingChinese;
  int orderingIndex = 0;  // 1-based; 0 before the first sentence was drawn
  std::string orderingSentence;
  int orderingStarts = 0;
  int orderingClicks = 0;
  // The word slot clicked last, while it shows the big type of the current click. Empty before
  // the first click of a game, after submit and redo, and whenever a window is created: slots
  // keep their ids across reloads, so an old reference would reach the new window's slot.
  std::optional<ui::ControlRef> orderingLastLabel;
};

OrderingState& orderingState();

}  // namespace games::ordering
