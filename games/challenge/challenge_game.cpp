/*
 * Runs both one-minute quiz windows with one set of handlers. The window that raised the event
 * decides the mode and which of the two static QuizStates is used, and its controls are looked up
 * by name on each event. Creating the window or choosing a unit loads the selected unit's words
 * and draws a question; each board click scores the answer, plays a clip and draws the next
 * question. A one-second timer counts quizElapsed down to −60, then stops and shows the minute's
 * summary. quizAnswerBox being 0 marks that no question is on the board, and clicks and skips are
 * then ignored.
 */
#include "games/challenge/challenge_game.h"

#include <array>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/word_lists.h"
#include "games/challenge/quiz_state.h"
#include "games/summary/mistake_list.h"
#include "games/summary/summaries.h"
#include "reader/continuous_reading.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/surface.h"
#include "ui/windows.h"

namespace games::challenge {

namespace {

constexpr const char* kEnglishToChinese = "EnglishToChineseWindow";
constexpr const char* kChineseToEnglish = "ChineseToEnglishWindow";
constexpr int kTickMs = 1000;
constexpr int kMinuteTicks = 60;
constexpr const char* kSecondsLeft = "剩余秒：";

// Both per-mode states are built here, with named sequences and the stored unit lists as their
// word source.
QuizState makeState() {
  QuizState s;
  s.quizEnglish.named("quizEnglish");
  s.quizChinese.named("quizChinese");
  s.unitWords = content::unitWordPairs;
  return s;
}

// The flowers' five flights, as offsets from where they start: up and out, then down past the
// bottom of the board.
const std::array<std::vector<int>, 5> kFlowerPaths{{
    {1, 100, -200, 100, 600},
    {1, 100, -400, 100, 600},
    {1, -100, -200, -100, 600},
    {1, -100, -400, -100, 600},
    {1, 0, -500, 0, 600},
}};

QuizMode modeOf(ui::WindowId window) {
  // Any window other than the English-to-Chinese one is taken as Chinese-to-English.
  return window == ui::windowId(kEnglishToChinese) ? QuizMode::EnglishToChinese : QuizMode::ChineseToEnglish;
}

// The window whose event is being handled, and its controls.
struct Board {
  ui::WindowId window;
  QuizMode mode;
  QuizState& state;

  // A Board is rebuilt for every event, but state refers to the static per-mode state, so changes
  // made through it persist between events.
  explicit Board(ui::WindowId w) : window(w), mode(modeOf(w)), state(quizState(mode)) {}
  static Board ofEvent() { return Board(ui::eventSource().window); }

  ui::ControlRef box() const { return ui::controlNamed(window, "动画框"); }
  ui::Control& timer() const { return ui::control(window, "时钟1"); }
  ui::Control& countdown() const { return ui::control(window, "透明标签_剩余时间"); }
  ui::Control& selector() const { return ui::control(window, "组合框_背单词课时选择"); }
  ui::Control& skipButton() const { return ui::control(window, "超级按钮_下一题"); }
};

// Wipes the board's 800 by 600 area from its origin, so the old question and choices are gone
// before new ones are written.
void clearBoard(const Board& b) { ui::clear(b.box(), 0, 0, 800, 600); }

void writeCentred(const Board& b, TextAnchor at, const std::string& text) {
  // Centres horizontally using the width measured in the box's current font: a 100-wide choice at
  // centreX 460 starts at x 410.
  ui::writeAt(b.box(), at.centreX - ui::textWidth(b.box(), text) / 2, at.top, text);
}

void loadUnit(const Board& b) {
  const ui::Control& selector = b.selector();
  // The selector's item value at its current index is the unit number passed to unitWords.
  content::Pairs words = b.state.unitWords(selector.itemValue(selector.currentIndex()));
  b.state.quizEnglish.replace(std::move(words.english));
  b.state.quizChinese.replace(std::move(words.chinese));
  content::checkPairCounts(b.state.quizEnglish, b.state.quizChinese, "汉语和英语不同");
}

void newQuestion(const Board& b) {
  QuizState& s = b.state;
  // The font size is set before anything is written, so textWidth in writeCentred measures in the
  // board font.
  ui::control(b.box()).setFontSize(kBoardFontSize);
  ui::reseedRandom();
  const auto q = drawQuestion(b.mode, s.quizEnglish, s.quizChinese, ui::randomBetween);
  if (!q) {
    // Four different choices cannot be made: nothing is asked, clicks on the board count nothing.
    s.quizAnswerBox = 0;
    ui::messageBox("这一课的单词不够四个，没法出题。请换一课。");
    return;
  }
  s.quizQuestion = q->english;
  s.quizMeaning = q->meaning;
  s.quizAnswerBox = q->answerBox;
  writeCentred(b, kQuestionAnchor, q->shown);
  for (int box = 1; box <= kBoxCount; ++box) {
    writeCentred(b, choiceAnchor(box), q->choices[static_cast<std::size_t>(box - 1)]);
  }
}

// A click while the clock runs must not restart the second under way, or a pupil clicking
// faster than once a second would hold the clock still.
void startClock(const Board& b) {
  // An interval of 0 means the clock is stopped; challengeTick sets it back to 0 when the minute
  // ends.
  if (b.timer().interval() == 0) b.timer().setInterval(kTickMs);
}

// Creates one flower from the template control at the click point, copies it four times at the
// same point, then sends each of the five along its own path in kFlowerPaths.
void reward(const Board& b, int x, int y) {
  const ui::ControlRef box = b.box();
  const int first = ui::createObject(box, ui::controlNamed(b.window, "动画物体_鲜花1"), x, y);
  std::array<int, 5> flowers{first, 0, 0, 0, 0};
  for (std::size_t i = 1; i < flowers.size(); ++i) flowers[i] = ui::copyObject(box, first, x, y);
  for (std::size_t i = 0; i < flowers.size(); ++i) ui::moveObject(box, flowers[i], 10, 30, kFlowerPaths[i], true);
}

// The clock is not started here; it starts with the first click or unit choice. A fresh window
// starts with no right answers and an empty mistake list.
void onChallengeCreated() {
  const Board b = Board::ofEvent();
  b.state.quizRight = 0;
  // A minute broken off by closing the window does not shorten the next one.
  b.state.quizElapsed = 0;
  summary::mistakeList().clear();
  loadUnit(b);
  newQuestion(b);
}

// Unlike window creation, this also clears the board and, once a question is on it, starts the
// clock and enables skipping.
void challengeChooseUnit() {
  const Board b = Board::ofEvent();
  b.state.quizRight = 0;
  clearBoard(b);
  summary::mistakeList().clear();
  loadUnit(b);
  newQuestion(b);
  // With too few words the message has already been shown; the clock and skip button stay as they
  // were.
  if (b.state.quizAnswerBox == 0) return;
  startClock(b);
  b.skipButton().setDisabled(false);
}

void challengeAnswerClick(const ui::EventArgs& at) {
  const Board b = Board::ofEvent();
  QuizState& s = b.state;
  if (s.quizAnswerBox == 0) return;
  startClock(b);
  b.skipButton().setDisabled(false);
  ui::reseedRandom();
  // A click on a border or outside every box gives hitBox 0, which never equals a set answer box,
  // so it counts as wrong.
  if (hitBox(at.x, at.y) == s.quizAnswerBox) {
    ui::playClip(content::catalogue().clip(content::ClipRole::Right));
    reward(b, at.x, at.y);
    s.quizRight += 1;
  } else {
    // Picks one of the wrong clips at random, 1 … the size of the set.
    const int pick = ui::randomBetween(1, static_cast<int>(content::clipSet(content::ClipSet::Wrong).size()));
    ui::playClip(content::clipFromSet(content::ClipSet::Wrong, pick));
    summary::addMistake(s.quizQuestion, s.quizMeaning);
  }
  clearBoard(b);
  newQuestion(b);
}

// Skipping records the asked word as a mistake and leaves quizRight unchanged.
void challengeNextQuestion() {
  const Board b = Board::ofEvent();
  if (b.state.quizAnswerBox == 0) return;
  clearBoard(b);
  summary::addMistake(b.state.quizQuestion, b.state.quizMeaning);
  newQuestion(b);
}

void challengeTick() {
  const Board b = Board::ofEvent();
  QuizState& s = b.state;
  s.quizElapsed -= 1;
  // After 5 ticks quizElapsed is −5 and the caption shows 55. On the 60th tick it reaches −60,
  // this test fails, and the minute ends: the clock stops, the selector and counter reset, skip is
  // disabled and the summary shows the right count for this mode.
  if (s.quizElapsed > -kMinuteTicks) {
    b.countdown().setCaption(kSecondsLeft + std::to_string(kMinuteTicks + s.quizElapsed));
    b.selector().setDisabled(true);
    return;
  }
  b.timer().setInterval(0);
  b.selector().setDisabled(false);
  s.quizElapsed = 0;
  b.countdown().setCaption(std::string(kSecondsLeft) + "0");
  b.skipButton().setDisabled(true);
  summary::showMinuteSummary(s.quizRight, b.mode == QuizMode::EnglishToChinese);
}

void challengeExit() { ui::closeWindow(ui::eventSource().window); }

void openWindow(const char* name) {
  reader::stopContinuousReading();
  // Continuous reading is stopped first; the window raising the event is passed along with the
  // name.
  ui::loadWindow(name, true, ui::eventSource().window);
}

}  // namespace

// Two function-local statics built on first use; each mode always gets the same object, so words
// and score outlive a closed window until onChallengeCreated resets them.
QuizState& quizState(QuizMode mode) {
  static QuizState englishToChinese = makeState();
  static QuizState chineseToEnglish = makeState();
  return mode == QuizMode::EnglishToChinese ? englishToChinese : chineseToEnglish;
}

void registerHandlers() {
  ui::registerHandler("openEnglishToChinese", [](const ui::EventArgs&) { openWindow(kEnglishToChinese); });
  ui::registerHandler("openChineseToEnglish", [](const ui::EventArgs&) { openWindow(kChineseToEnglish); });
  ui::registerHandler("onChallengeCreated", onChallengeCreated);
  ui::registerHandler("challengeChooseUnit", challengeChooseUnit);
  ui::registerHandler("challengeAnswerClick", challengeAnswerClick);
  ui::registerHandler("challengeNextQuestion", challengeNextQuestion);
  ui::registerHandler("challengeTick", challengeTick);
  ui::registerHandler("challengeExit", challengeExit);
}

}  // namespace games::challenge
