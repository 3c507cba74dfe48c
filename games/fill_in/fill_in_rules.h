#pragma once

// The rules of the fill-in-the-blank game that need no window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/sequence.h"

namespace games::fill_in {

// The answer for a word of the sentence: one trailing ",", "!", "." or "?" goes (only one, so
// "..." keeps ".."); everything else must be typed.
std::string hiddenWord(std::string_view word);

// A word that can be hidden: its number among the sentence's words (split at single blanks), the
// answer, and where that answer lies in the sentence as UTF-8 offsets.
struct Blank {
  int number = 0;
  std::string word;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const Blank&) const = default;
};

// The words worth asking: not empty once stripped (two blanks in a row, a lone "?") and not the
// "$" of a line without text.
std::vector<Blank> blanksOf(std::string_view sentence);
// The 1-based numbers of the sentences with at least one such word.
std::vector<int> askableSentences(const content::Seq<std::string>& english);

}  // namespace games::fill_in
