#pragma once

// The state of the two one-minute windows: program-wide, one set per window.

#include <functional>
#include <string>

#include "content/bilingual.h"
#include "content/sequence.h"
#include "games/challenge/quiz_rules.h"

namespace games::challenge {

struct QuizState {
  content::Seq<std::string> quizEnglish;
  content::Seq<std::string> quizChinese;
  std::string quizQuestion;  // the English word asked for
  std::string quizMeaning;   // its meaning without notes
  int quizAnswerBox = 0;     // 0 while no question is on the board
  int quizRight = 0;         // right answers in the current minute
  int quizElapsed = 0;       // −k after k ticks of the minute

  // Where a unit's words come from; a test puts in a small fixture.
  std::function<content::Pairs(int unit)> unitWords;
};

QuizState& quizState(QuizMode mode);

}  // namespace games::challenge
