/*
 * Keeps one named mistake list, created on first use, that games append to as word then meaning;
 * mistakeCount halves the entries, so 6 entries make 3 mistakes.
 */
#include "games/summary/mistake_list.h"

namespace games::summary {

content::Seq<std::string>& mistakeList() {
  static content::Seq<std::string> list = [] {
    content::Seq<std::string> l;
    l.named("mistakeList");
    return l;
  }();
  return list;
}

void addMistake(std::string english, std::string chinese) {
  mistakeList().append(std::move(english));
  mistakeList().append(std::move(chinese));
}

int mistakeCount() { return mistakeList().size() / 2; }

}  // namespace games::summary
