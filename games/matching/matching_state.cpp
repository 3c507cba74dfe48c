#include "games/matching/matching_state.h"

#include "content/word_lists.h"

namespace games::matching {

// Built once, on first call, with its four word lists named and the built-in unit words as the
// default source; every caller shares this one instance.
MatchingState& matchingState() {
  static MatchingState state = [] {
    MatchingState s;
    s.matchEnglish.named("matchEnglish");
    s.matchChinese.named("matchChinese");
    s.boardEnglish.named("boardEnglish");
    s.boardChinese.named("boardChinese");
    s.unitWords = content::unitWordPairs;
    return s;
  }();
  return state;
}

}  // namespace games::matching
