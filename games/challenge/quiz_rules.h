#pragma once

// The rules of the one-minute quiz board, without any window: where the four choices lie, which
// one a click hits, and how a question and its choices are drawn from a unit's words.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "content/sequence.h"

namespace games::challenge {

enum class QuizMode {
  EnglishToChinese,  // an English word; the choices are Chinese meanings
  ChineseToEnglish,  // a Chinese meaning; the choices are English words
};

inline constexpr int kBoxCount = 4;
inline constexpr int kBoardFontSize = 20;

struct TextAnchor {
  int centreX = 0;
  int top = 0;
};
inline constexpr TextAnchor kQuestionAnchor{150, 250};
// Box 1 … 4.
TextAnchor choiceAnchor(int box);

// The box whose click area holds (x, y), 1 … 4; 0 outside all four. The areas are open: a click
// on a border hits nothing.
int hitBox(int x, int y);

// Draws a whole number from a … b (the program's random source).
using Draw = std::function<int(int a, int b)>;

struct Question {
  std::string english;  // the word asked for, in both modes
  std::string meaning;  // its Chinese meaning without notes in "（…）"
  std::string shown;    // what the board shows as the question
  int answerBox = 0;    // 1 … 4
  std::array<std::string, kBoxCount> choices;  // box 1 first; wrong choices keep their notes
};

// A unit needs this many words for four different choices.
inline constexpr int kFewestWords = kBoxCount;

// A question on the unit's words: the word, then the box of the right choice, then a distinct
// other entry of the choice list for every other box in the order 1 … 4. Questions may repeat.
// nullopt when fewer than four words have both their English and Chinese lines.
std::optional<Question> drawQuestion(QuizMode mode, const content::Seq<std::string>& english,
                                     const content::Seq<std::string>& chinese, const Draw& draw);

}  // namespace games::challenge
