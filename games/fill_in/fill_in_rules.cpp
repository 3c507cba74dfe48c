/*
 * Finds the words of a sentence that the fill-in game may hide. blanksOf strips each word with
 * hiddenWord and keeps the non-empty answers other than "$", with their number and byte offsets.
 * askableSentences keeps the sentences where blanksOf finds any.
 */
#include "games/fill_in/fill_in_rules.h"

#include "content/text.h"

namespace games::fill_in {

std::string hiddenWord(std::string_view word) {
  std::string answer(word);
  if (!answer.empty()) {
    for (char mark : {',', '!', '.', '?'}) {
      if (answer.back() == mark) {
        answer.pop_back();
        break;
      }
    }
  }
  return answer;
}

std::vector<Blank> blanksOf(std::string_view sentence) {
  std::vector<Blank> blanks;
  std::size_t at = 0;
  int number = 0;
  for (const std::string& word : content::text::split(sentence, " ")) {
    ++number;
    std::string answer = hiddenWord(word);
    if (!answer.empty() && answer != "$") {
      const std::size_t size = answer.size();
      blanks.push_back({number, std::move(answer), at, at + size});
    }
    at += word.size() + 1;
  }
  return blanks;
}

std::vector<int> askableSentences(const content::Seq<std::string>& english) {
  std::vector<int> numbers;
  for (int i = 1; i <= english.size(); ++i) {
    if (!blanksOf(english[i]).empty()) numbers.push_back(i);
  }
  return numbers;
}

}  // namespace games::fill_in
