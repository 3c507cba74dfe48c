/*
 * Window-free board rules: four fixed click areas and text anchors, hit testing, and drawing a
 * question through an injected random source so tests can fix every draw.
 */
#include "games/challenge/quiz_rules.h"

#include <algorithm>
#include <vector>

#include "content/text.h"

namespace games::challenge {

namespace {

struct Area {
  int left, top, right, bottom;  // exclusive on every side
};
constexpr std::array<Area, kBoxCount> kAreas{{
    {370, 84, 550, 250},
    {590, 84, 770, 250},
    {370, 290, 550, 450},
    {590, 290, 770, 450},
}};
// Each anchor's x is its area's centre: (370 + 550) / 2 = 460.
constexpr std::array<TextAnchor, kBoxCount> kAnchors{{{460, 150}, {680, 150}, {460, 360}, {680, 360}}};

}  // namespace

// at() throws std::out_of_range for a box outside 1 … 4.
TextAnchor choiceAnchor(int box) { return kAnchors.at(static_cast<std::size_t>(box - 1)); }

int hitBox(int x, int y) {
  for (int box = 1; box <= kBoxCount; ++box) {
    const Area& a = kAreas[static_cast<std::size_t>(box - 1)];
    if (x > a.left && x < a.right && y > a.top && y < a.bottom) return box;
  }
  return 0;
}

std::optional<Question> drawQuestion(QuizMode mode, const content::Seq<std::string>& english,
                                     const content::Seq<std::string>& chinese, const Draw& draw) {
  // Seq indices are 1-based here, so asked runs from 1 to the smaller count.
  const int words = std::min(english.size(), chinese.size());
  if (words < kFewestWords) return std::nullopt;

  Question q;
  // The draws come in a fixed order: the word, the answer box, then one draw per other box from 1
  // to the pool's current size. With 5 words and answer box 3, box 1 draws from 1 … 4, box 2 from
  // 1 … 3 and box 4 from 1 … 2. Erasing each pick keeps the wrong choices distinct by index.
  const int asked = draw(1, words);
  q.english = english[asked];
  const content::Seq<std::string>& choiceList = mode == QuizMode::EnglishToChinese ? chinese : english;
  std::vector<std::string> pool;
  for (int i = 1; i <= choiceList.size(); ++i) {
    if (i != asked) pool.push_back(choiceList[i]);
  }
  q.meaning = content::text::stripNotes(chinese[asked]);
  q.shown = mode == QuizMode::EnglishToChinese ? q.english : q.meaning;

  q.answerBox = draw(1, kBoxCount);
  q.choices[static_cast<std::size_t>(q.answerBox - 1)] = mode == QuizMode::EnglishToChinese ? q.meaning : q.english;
  for (int box = 1; box <= kBoxCount; ++box) {
    if (box == q.answerBox) continue;
    const int r = draw(1, static_cast<int>(pool.size()));
    const auto picked = pool.begin() + (r - 1);
    q.choices[static_cast<std::size_t>(box - 1)] = std::move(*picked);
    pool.erase(picked);
  }
  return q;
}

}  // namespace games::challenge
