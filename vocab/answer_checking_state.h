#pragma once

#include <string>
#include <unordered_map>

#include "ui/control_ref.h"

namespace vocab {

// The answer checking's globals, for the whole run.
struct AnswerCheckingState {
  // Set by the first mark ever made; until then a page change has no marks to hide.
  bool marksShown = false;
  // One mark per answer box or tick box, by the box's name: a new judgement turns the box's mark
  // over instead of laying one more copy on the pile. A mark dies with its main window; the next
  // window's judgements make new ones.
  std::unordered_map<std::string, ui::ControlRef> markOf;
};

AnswerCheckingState& answerChecking();

}  // namespace vocab
