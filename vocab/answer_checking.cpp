#include "vocab/answer_checking.h"

#include <algorithm>
#include <string>

#include "content/catalogue.h"
#include "content/text.h"
#include "reader/continuous_reading.h"
#include "reader/main_window_controls.h"
#include "reader/page_change_steps.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/fatal.h"
#include "ui/message_box.h"
#include "ui/windows.h"
#include "vocab/answer_checking_state.h"

namespace vocab {
namespace {

struct TypedAnswer {
  std::string_view box;
  std::string_view answer;
};

// Listen and number: the number of the picture each box belongs to.
constexpr TypedAnswer kTypedAnswers[] = {
    {"编辑框20_1", "3"}, {"编辑框20_2", "1"}, {"编辑框20_3", "2"}, {"编辑框20_4", "4"},
    {"编辑框30_1", "2"}, {"编辑框30_2", "3"}, {"编辑框30_3", "1"}, {"编辑框30_4", "4"},
};

struct TickAnswer {
  std::string_view box;
  bool tick;
};

// Listen and tick or cross: true where the picture is to be ticked.
constexpr TickAnswer kTickAnswers[] = {
    {"选择框打钩10_1", true},  {"选择框打钩10_2", false}, {"选择框打钩10_3", true},
    {"选择框打钩44_1", true},  {"选择框打钩44_2", false}, {"选择框打钩44_3", true},
    {"选择框打钩44_4", false},
    {"选择框打钩54_1", true},  {"选择框打钩54_2", false}, {"选择框打钩54_3", false},
    {"选择框打钩54_4", true},  {"选择框打钩54_5", true},  {"选择框打钩54_6", false},
    {"选择框打钩54_7", true},  {"选择框打钩54_8", false},
    {"选择框打钩64_1", true},  {"选择框打钩64_2", false}, {"选择框打钩64_3", false},
    {"选择框打钩64_4", true},  {"选择框打钩64_5", true},  {"选择框打钩64_6", false},
    {"选择框打钩64_7", false}, {"选择框打钩64_8", true},
};

constexpr std::string_view kMarkTemplate = "图片框_正确";
constexpr std::string_view kMarkTag = "90";
// hideMarks finds the marks by their tag; 89–91 is the range the marks have always been
// looked for in.
constexpr int kMarkTagMin = 89;
constexpr int kMarkTagMax = 91;

// Beside a typed answer: just right of the box and a mark's height higher, clear of the digits.
constexpr int kTypedMarkGap = 5;
constexpr int kTypedMarkRaise = 20;
// Beside a tick box: over the picture's corner right of the box.
constexpr int kTickMarkShift = 20;

struct Point {
  int x = 0;
  int y = 0;
};

// Where a container's client area starts in the window.
Point originInWindow(const ui::Control* container) {
  Point origin;
  for (const ui::Control* c = container; c != nullptr; c = c->parent()) {
    origin.x += c->left();
    origin.y += c->top();
  }
  return origin;
}

bool isLiveMark(ui::ControlRef mark) {
  const auto marks = ui::listControls(mark.window, kMarkTemplate, {}, kMarkTagMin, kMarkTagMax);
  return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

// The box's own mark: made from the hidden template the first time the box is judged in this
// main window, reused afterwards.
ui::ControlRef markFor(const ui::Control& box) {
  AnswerCheckingState& state = answerChecking();
  const auto known = state.markOf.find(box.name());
  if (known != state.markOf.end() && isLiveMark(known->second)) return known->second;
  const ui::ControlRef mark = ui::copyControl(ui::controlNamed(reader::mainWindow(), kMarkTemplate));
  ui::control(mark).setTag(std::string(kMarkTag));
  state.markOf[box.name()] = mark;
  state.marksShown = true;
  return mark;
}

// Shows the box's mark at (dx, dy) from the box's corner, in the box's container, with the
// right or the wrong picture. A later mark of the same box lies where this one did.
void showMark(const ui::Control& box, int dx, int dy, bool right) {
  ui::Control& mark = ui::control(markFor(box));
  const Point from = originInWindow(box.parent());
  const Point to = originInWindow(mark.parent());
  const content::PictureRole role = right ? content::PictureRole::MarkRight : content::PictureRole::MarkWrong;
  mark.setPicture(ui::PictureBytes::builtIn(content::catalogue().picture(role)));
  ui::moveControl(mark.ref(), from.x - to.x + box.left() + dx, from.y - to.y + box.top() + dy);
  mark.setVisible(true);
}

}  // namespace

AnswerCheckingState& answerChecking() {
  static AnswerCheckingState state;
  return state;
}

TypedVerdict judgeTypedAnswer(std::string_view typed, std::string_view correct) {
  const int typedBytes = content::text::length(typed);
  const int answerBytes = content::text::length(correct);
  if (typedBytes < answerBytes) return TypedVerdict::NotYet;
  if (typedBytes > answerBytes) return TypedVerdict::Wrong;
  return typed == correct ? TypedVerdict::Right : TypedVerdict::Wrong;
}

std::optional<std::string_view> typedAnswerFor(std::string_view boxName) {
  for (const TypedAnswer& entry : kTypedAnswers) {
    if (entry.box == boxName) return entry.answer;
  }
  return std::nullopt;
}

std::optional<bool> tickIsCorrect(std::string_view boxName) {
  for (const TickAnswer& entry : kTickAnswers) {
    if (entry.box == boxName) return entry.tick;
  }
  return std::nullopt;
}

void checkTypedAnswer() {
  const ui::ControlRef boxRef = ui::eventSource();
  const ui::Control& box = ui::control(boxRef);
  const std::optional<std::string_view> correct = typedAnswerFor(box.name());
  if (!correct) ui::fatal("“" + box.name() + "”没有答案");

  const TypedVerdict verdict = judgeTypedAnswer(box.content(), *correct);
  if (verdict == TypedVerdict::NotYet) return;
  showMark(box, box.width() + kTypedMarkGap, -kTypedMarkRaise, verdict == TypedVerdict::Right);
  if (verdict == TypedVerdict::Right) return;

  const int choice = ui::messageBox("答案填写不正确！是否提示正确答案？", ui::kMbYesNo | ui::kMbIconQuestion,
                                    "答案不正确！");
  // The new text is judged again through its own content change, which turns the mark right.
  if (choice == ui::kIdYes) ui::control(boxRef).setContent(std::string(*correct));
}

void checkTickBox() {
  reader::stopContinuousReading();
  const ui::Control& box = ui::control(ui::eventSource());
  const std::optional<bool> isCorrect = tickIsCorrect(box.name());
  if (!isCorrect) ui::fatal("“" + box.name() + "”没有答案");
  showMark(box, kTickMarkShift, 0, box.checked() == *isCorrect);
}

void hideMarks() {
  if (!answerChecking().marksShown) return;
  for (ui::ControlRef mark : ui::listControls(reader::mainWindow(), {}, {}, kMarkTagMin, kMarkTagMax)) {
    ui::control(mark).setVisible(false);
  }
}

void installAnswerChecking() {
  ui::registerHandler("checkTypedAnswer", [](const ui::EventArgs&) { checkTypedAnswer(); });
  ui::registerHandler("checkTickBox", [](const ui::EventArgs&) { checkTickBox(); });
  reader::addPageTurnStep("hideMarks", hideMarks);
  reader::addSectionChangeStep("hideMarks", hideMarks);
}

}  // namespace vocab
