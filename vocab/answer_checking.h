#pragma once

#include <optional>
#include <string_view>

// The book's own listening exercises: numbers typed into the answer boxes and ticks in the tick
// boxes of a few pages are judged at once, with a right or wrong mark beside the control.
namespace vocab {

// What a typed answer is worth so far. The pupil types one character at a time, so a text
// shorter than the answer is not judged yet; a longer one is wrong at once.
enum class TypedVerdict { NotYet, Right, Wrong };
TypedVerdict judgeTypedAnswer(std::string_view typed, std::string_view correct);

// The answer of a typed-answer box ("编辑框20_1" → "3"); none for a box without one.
std::optional<std::string_view> typedAnswerFor(std::string_view boxName);
// Whether the picture under a tick box is to be ticked; none for a box without an answer.
std::optional<bool> tickIsCorrect(std::string_view boxName);

// Content change of an answer box (the one raising the event).
void checkTypedAnswer();
// Click on a tick box, after it has toggled.
void checkTickBox();
// Hides every mark of the main window; the marks stay for the next judgement of their control.
void hideMarks();

// Binds checkTypedAnswer and checkTickBox and puts hideMarks into both page-change step lists.
void installAnswerChecking();

}  // namespace vocab
