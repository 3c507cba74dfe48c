#pragma once

#include <string>

#include "content/sequence.h"

namespace games::fill_in {

// The fill-in-the-blank game's globals; they outlive the game window.
struct FillInState {
  // Copies of the page's texts, taken when the window opens.
  content::Seq<std::string> blankEnglish;
  content::Seq<std::string> blankChinese;
  int blankIndex = 0;  // 1-based; 0 before the first question
  std::string blankWord;
  // The two check boxes as they were at the window's creation or the last "下一题".
  bool blankVoiceOn = false;
  bool blankHintOn = false;
};

FillInState& fillInState();

}  // namespace games::fill_in
