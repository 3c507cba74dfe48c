#pragma once

// The matching game (连连看): 48 cards of a unit's words and meanings on an 8 × 6 grid; a word
// and its meaning clicked one after the other vanish together, against a time bar whose speed the
// difficulty sets. Its own modal window, with looping background music that can be switched off.

#include "games/matching/matching_state.h"
#include "ui/event.h"

namespace games::matching {

// The main window's 连连看 button: the game window, modal over the main window.
void openMatching();

// The game window's events.
void onMatchingCreated();
void onMatchingClosing();
void matchingCardClick(int x, int y);
void matchingHover(int x, int y);
void matchingTick();
void matchingChooseUnit();
void matchingChooseLevel();
void matchingExit();
// The background-music switch: ticked starts the loop, unticked stops every sound.
void onToggleMusic();

// Binds the handler names that the main window's toolbar and the game window's design use.
void installMatchingGame();

// Where Load unit takes a unit's words from; an empty function brings back the built-in lists.
void setUnitWords(UnitWords source);

}  // namespace games::matching
