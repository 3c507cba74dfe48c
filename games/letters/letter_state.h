#pragma once

// The letter game's state: program-wide, it outlives the window (a pass goes on where it was
// only until the window is created again, which loads the unit afresh).

#include <functional>
#include <string>

#include "content/sequence.h"
#include "content/word_lists.h"
#include "media/clip.h"

namespace games::letters {

enum class LetterPhase {
  NoUnit,    // the window has not loaded a unit yet
  Asking,    // a word is on the tiles (or waits to be skipped)
  PassOver,  // every word was asked and the summary shown; only a unit choice starts again
};

struct LetterState {
  // The unit's words not asked yet: the game's own copy, so nothing else sees its removals.
  content::Seq<std::string> letterEnglish;
  content::Seq<std::string> letterChinese;
  content::Seq<media::Clip> letterClips;
  int letterTotal = 0;  // words of the unit when it was loaded

  std::string letterWord;
  std::string letterMeaning;
  media::Clip letterClip;
  int letterClicks = 0;  // tiles clicked for the current word
  LetterPhase phase = LetterPhase::NoUnit;

  // Where a unit's words come from; a test puts in a small fixture.
  std::function<content::WordList(int unit)> unitWords = content::loadUnitWordList;
};

LetterState& letterState();

}  // namespace games::letters
