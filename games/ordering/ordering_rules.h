#pragma once

// The rules of the sentence ordering game that need no window.

#include <string>
#include <string_view>
#include <vector>

#include "content/sequence.h"

namespace games::ordering {

// A sentence's words: the pieces between single blanks, punctuation kept on its word. Two blanks
// in a row give an empty word; a blank at the end gives none.
std::vector<std::string> sentenceWords(std::string_view sentence);

// Only sentences of 2 to 9 words fit the row of slots and are worth ordering ("$" lines and
// headings of one word are not).
inline constexpr int kMinWords = 2;
inline constexpr int kMaxWords = 9;
bool isPlayable(std::string_view sentence);
// The 1-based numbers of the playable sentences, in order.
std::vector<int> playableSentences(const content::Seq<std::string>& english);

// Where the shuffled words sit in their row: slot 1 at the laid-out left, each next one 20 pixels
// after the one before; 13 pixels a GBK byte.
struct SlotPlace {
  int left = 0;
  int width = 0;
  bool operator==(const SlotPlace&) const = default;
};
inline constexpr int kFirstSlotLeft = 10;
std::vector<SlotPlace> slotPlaces(const std::vector<std::string>& wordsInSlotOrder, int firstLeft = kFirstSlotLeft);

// A clicked word grows by half for its bigger type and gives it back at the next click; both
// truncate, so 65 → 97 → 64.
int enlargedWidth(int width);
int normalWidth(int width);

// The assembled answer starts with a blank (every click adds " word"); blanks around it do not
// count, everything else does, letter case included. Without a sentence (an empty game) nothing
// is right, not even an empty answer line.
bool isRightAnswer(std::string_view sentence, std::string_view answerLine);

}  // namespace games::ordering
