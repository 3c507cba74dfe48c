#include "games/matching/matching_game.h"

#include <string_view>

#include "content/catalogue.h"
#include "content/word_lists.h"
#include "games/matching/matching_board.h"
#include "reader/continuous_reading.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace games::matching {

namespace {

constexpr std::string_view kWindowName = "MatchingWindow";
constexpr std::string_view kWon = "你太棒了！冲关成功！可以挑战更高级别哦！";
constexpr std::string_view kTimeOut = "很遗憾时间到！冲关失败！继续努力哦！";
constexpr std::string_view kTooFewWords = "这个单元的单词不到6个，摆不出连连看的牌。请换一个单元。";

MatchingState& state() { return matchingState(); }

void play(content::ClipRole role) { ui::playClip(content::catalogue().clip(role)); }

void startMusic(MatchingState& s) {
  if (s.musicPlaying) return;
  ui::playClip(content::catalogue().clip(content::ClipRole::BackgroundMusic), true);
  s.musicPlaying = true;
}

void stopAllSound(MatchingState& s) {
  ui::stopAllClips();
  s.musicPlaying = false;
}

const Draw& randomDraw() {
  static const Draw draw = [](int a, int b) { return ui::randomBetween(a, b); };
  return draw;
}

// A new board starts without a selected card or a hover frame: both name cells of the old one.
void forgetSelection(MatchingState& s) {
  s.matchSelectedId = 0;
  s.matchSelectedCell = 0;
  s.matchSelecting = 0;
  s.matchHoverCell = 0;
}

// The clock runs at the chosen difficulty's pace while there are cards to play.
void startClock(MatchingState& s) {
  ui::Control& clock = ui::control(s.clock);
  if (s.dealtCards.empty()) {
    clock.setInterval(0);
    return;
  }
  const ui::ControlRef level = s.levelSelector;
  if (const auto interval = tickInterval(ui::itemValue(level, ui::control(level).currentIndex()))) {
    clock.setInterval(*interval);
  }
}

void showNoBoard(MatchingState& s) {
  forgetSelection(s);
  s.matchRemoved.clear();
  clearTable(s);
  ui::control(s.clock).setInterval(0);
}

// Takes the chosen unit's words and picks the pairs of the next board.
void loadUnit(MatchingState& s) {
  const ui::ControlRef units = s.unitSelector;
  const int unit = ui::itemValue(units, ui::control(units).currentIndex());
  const content::Pairs words = s.unitWords(unit);
  s.matchEnglish.replace(words.english);
  s.matchChinese.replace(words.chinese);
  ui::reseedRandom();
  auto picked = pickBoardWords(s.matchEnglish, s.matchChinese, randomDraw());
  s.matchRemoved.clear();
  if (!picked) {
    // The previous unit's pairs would make a board that belongs to no unit the pupil chose.
    s.boardEnglish.clear();
    s.boardChinese.clear();
    showNoBoard(s);
    ui::messageBox(kTooFewWords);
    return;
  }
  s.boardEnglish.replace(std::move(picked->english));
  s.boardChinese.replace(std::move(picked->chinese));
}

ui::Picture cardFace(content::PictureRole role) {
  return ui::decodeScaled(content::catalogue().picture(role), kCellWidth, kCellHeight);
}

void deal(MatchingState& s) {
  forgetSelection(s);
  s.matchRemoved.clear();
  if (s.boardEnglish.empty()) {
    showNoBoard(s);
    return;
  }
  ui::reseedRandom();
  // Card picture 1 is the English face, 2 the Chinese one.
  if (s.englishCard.isNull()) s.englishCard = cardFace(content::PictureRole::Card1);
  if (s.chineseCard.isNull()) s.chineseCard = cardFace(content::PictureRole::Card2);
  const BoardWords words{s.boardEnglish, s.boardChinese};
  layCards(s, dealCards(words, randomDraw()), words.pairs());
}

void fillTimeBar(MatchingState& s) { ui::control(s.timeBar).setPosition(kFullTime); }

void newLevel(MatchingState& s) {
  fillTimeBar(s);
  loadUnit(s);
  deal(s);
  startClock(s);
}

bool windowOpen(const MatchingState& s) { return ui::isLoaded(s.board.window); }

void takeSecondCard(MatchingState& s, int cell, int id) {
  const int first = s.matchSelectedCell;
  if (!isPair(id, s.matchSelectedId, s.dealtPairs)) {
    // Also the same card clicked twice: a card is never its own pair.
    play(content::ClipRole::MatchMismatch);
    s.matchSelecting = 0;
    s.matchSelectedId = 0;
    eraseFrame(s, first);
    eraseFrame(s, cell);
    return;
  }
  s.matchRemoved.push_back(static_cast<std::uint8_t>(first));
  s.matchRemoved.push_back(static_cast<std::uint8_t>(cell));
  play(content::ClipRole::MatchPair);
  drawCell(s, first);
  drawCell(s, cell);
  s.matchSelecting = 0;
  s.matchSelectedId = 0;
  if (static_cast<int>(s.matchRemoved.size()) < kCellCount) return;
  // The message waits for the pupil; the clock must not run out meanwhile.
  ui::control(s.clock).setInterval(0);
  ui::messageBox(kWon);
  if (windowOpen(s)) newLevel(s);
}

}  // namespace

void openMatching() {
  reader::stopContinuousReading();
  ui::loadWindow(kWindowName, true, ui::eventSource().window);
}

void onMatchingCreated() {
  MatchingState& s = state();
  const ui::WindowId window = ui::eventSource().window;
  s.board = ui::controlNamed(window, "画板_底图");
  s.timeBar = ui::controlNamed(window, "进度条_时间");
  s.clock = ui::controlNamed(window, "时钟1");
  s.unitSelector = ui::controlNamed(window, "组合框_背单词课时选择");
  s.levelSelector = ui::controlNamed(window, "组合框_难易");
  ui::control(s.unitSelector).setCurrentIndex(0);
  ui::control(s.levelSelector).setCurrentIndex(0);
  if (ui::control(window, "选择框_背景音乐").checked()) startMusic(s);
  loadUnit(s);
  deal(s);
  startClock(s);
}

void onMatchingClosing() {
  MatchingState& s = state();
  // However the window goes (its exit button, the title bar, the keyboard, its parent closing),
  // the music must not play on without it, nor under the next window's.
  stopAllSound(s);
  s.englishCard = {};
  s.chineseCard = {};
}

void matchingCardClick(int x, int y) {
  MatchingState& s = state();
  const int cell = cellAt(x, y);
  const int id = cell == 0 ? 0 : s.matchCells[static_cast<std::size_t>(cell - 1)];
  if (id == 0 || isRemoved(s, cell)) {
    play(content::ClipRole::MatchInvalid);
    return;
  }
  if (s.matchSelectedId != 0) {
    takeSecondCard(s, cell, id);
    return;
  }
  s.matchSelectedId = static_cast<std::uint8_t>(id);
  s.matchSelectedCell = static_cast<std::uint8_t>(cell);
  play(content::ClipRole::MatchSelect);
  drawFrame(s, cell, kSelectionFrame);
  s.matchSelecting = 1;
}

void matchingHover(int x, int y) {
  MatchingState& s = state();
  const int cell = cellAt(x, y);
  if (cell == 0 || s.matchCells[static_cast<std::size_t>(cell - 1)] == 0 || isRemoved(s, cell)) return;
  if (s.matchHoverCell == 0) {
    s.matchHoverCell = static_cast<std::uint8_t>(cell);
    drawFrame(s, cell, kHoverFrame);
  } else if (cell != s.matchHoverCell && s.matchSelecting == 0) {
    eraseFrame(s, s.matchHoverCell);
    s.matchHoverCell = static_cast<std::uint8_t>(cell);
    drawFrame(s, cell, kHoverFrame);
  }
}

void matchingTick() {
  MatchingState& s = state();
  ui::Control& bar = ui::control(s.timeBar);
  bar.setPosition(bar.position() - 1);
  if (bar.position() > 0) return;
  ui::control(s.clock).setInterval(0);
  ui::messageBox(kTimeOut);
  if (!windowOpen(s)) return;
  fillTimeBar(s);
  // The board is dealt from the words already picked; the next word set waits for the next deal.
  deal(s);
  startClock(s);
  loadUnit(s);
}

// Another unit starts a level of its own, at the pace chosen.
void matchingChooseUnit() { newLevel(state()); }

void matchingChooseLevel() { newLevel(state()); }

// The closing handler stops the sound, as it does for every way the window closes.
void matchingExit() { ui::closeWindow(ui::eventSource().window); }

void onToggleMusic() {
  MatchingState& s = state();
  ui::Control& box = ui::control(ui::eventSource());
  if (box.checked()) {
    startMusic(s);
    box.setCaption("背景音乐关");
  } else {
    stopAllSound(s);
    box.setCaption("背景音乐开");
  }
}

void installMatchingGame() {
  const auto plain = [](void (*handler)()) { return [handler](const ui::EventArgs&) { handler(); }; };
  const auto atPoint = [](void (*handler)(int, int)) {
    return [handler](const ui::EventArgs& e) { handler(e.x, e.y); };
  };
  ui::registerHandler("openMatching", plain(openMatching));
  ui::registerHandler("onMatchingCreated", plain(onMatchingCreated));
  ui::registerHandler("onMatchingClosing", plain(onMatchingClosing));
  ui::registerHandler("matchingCardClick", atPoint(matchingCardClick));
  ui::registerHandler("matchingHover", atPoint(matchingHover));
  ui::registerHandler("matchingTick", plain(matchingTick));
  ui::registerHandler("matchingChooseUnit", plain(matchingChooseUnit));
  ui::registerHandler("matchingChooseLevel", plain(matchingChooseLevel));
  ui::registerHandler("matchingExit", plain(matchingExit));
  ui::registerHandler("onToggleMusic", plain(onToggleMusic));
}

void setUnitWords(UnitWords source) { state().unitWords = source ? std::move(source) : UnitWords(content::unitWordPairs); }

}  // namespace games::matching
