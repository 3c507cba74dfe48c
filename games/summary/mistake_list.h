#pragma once

// The program-wide list of the pupil's mistakes, shared by the letter game and the one-minute
// challenge: two entries per mistake, the English word and then its Chinese meaning. It lives for
// the whole run; the games append, and the mistake window empties it when it closes.

#include <string>

#include "content/sequence.h"

namespace games::summary {

content::Seq<std::string>& mistakeList();

void addMistake(std::string english, std::string chinese);
// Entries ÷ 2.
int mistakeCount();

}  // namespace games::summary
