/*
 * Implements the ordering game's window-free rules: splitting words, choosing sentences that
 * qualify, placing slots, scaling click widths and checking the answer.
 */
#include "games/ordering/ordering_rules.h"

#include "content/text.h"

namespace games::ordering {

std::vector<std::string> sentenceWords(std::string_view sentence) { return content::text::split(sentence, " "); }

bool isPlayable(std::string_view sentence) {
  // Empty words from double blanks count toward the 2 … 9 range.
  const auto count = static_cast<int>(sentenceWords(sentence).size());
  return count >= kMinWords && count <= kMaxWords;
}

std::vector<int> playableSentences(const content::Seq<std::string>& english) {
  std::vector<int> numbers;
  for (int i = 1; i <= english.size(); ++i) {
    if (isPlayable(english[i])) numbers.push_back(i);
  }
  return numbers;
}

std::vector<SlotPlace> slotPlaces(const std::vector<std::string>& wordsInSlotOrder, int firstLeft) {
  constexpr int kPixelsPerByte = 13;
  constexpr int kGap = 20;
  std::vector<SlotPlace> places;
  for (const std::string& word : wordsInSlotOrder) {
    // Words "I" and "am" starting at 10: slot 1 at 10 with width 13, slot 2 at 10 + 13 + 20 = 43
    // with width 26.
    const int left = places.empty() ? firstLeft : places.back().left + places.back().width + kGap;
    places.push_back({left, content::text::length(word) * kPixelsPerByte});
  }
  return places;
}

int enlargedWidth(int width) { return static_cast<int>(width * 1.5); }
// Dividing by 1.5 returns even widths exactly; odd ones lose a pixel, so 5 → 7 → 4.
int normalWidth(int width) { return static_cast<int>(width / 1.5); }

bool isRightAnswer(std::string_view sentence, std::string_view answerLine) {
  return !sentence.empty() && content::text::compare(sentence, content::text::trim(answerLine)) == 0;
}

}  // namespace games::ordering
