#pragma once

#include <string>
#include <vector>

#include "content/word_lists.h"
#include "media/clip.h"

namespace vocab {

enum class TrainerStage {
  Ready,     // Start may be pressed; nothing is judged
  InPass,    // a word is waiting for its answer
  PassOver,  // the wrong list is shown
};

// The word trainer's globals, one set per main window (startWordTrainer renews them). The
// trainer owns its word lists: other activities that load a unit's words load their own copy,
// so nothing changes the words under a running pass.
struct WordTrainer {
  TrainerStage stage = TrainerStage::Ready;
  content::WordList words;  // english, chinese and clips of the unit of the pass
  int chineseCount = 0;     // shown as the number of words
  int englishCount = 0;     // the pass ends when position exceeds it
  int position = 0;         // words presented so far in this pass
  std::vector<int> orderPool;  // word numbers not yet presented (random order)
  std::string answer;       // the current word
  std::string meaning;      // its Chinese meaning
  media::Clip currentClip;
  std::vector<std::string> wrongList;  // wrongEntry of each wrong or skipped word
};

WordTrainer& wordTrainer();

}  // namespace vocab
