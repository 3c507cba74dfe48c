/*
 * Runs the letter game window on the program-wide letterState. Creating the window or choosing a
 * unit loads that unit's words. nextWord draws a remaining word at random, lays its letters on
 * shuffled tiles and removes it from the lists, so each word of a pass comes up once. Tile clicks
 * build the answer on the result line until as many letters are clicked as the word has; then the
 * answer is judged and the next word drawn. An empty list ends the pass with the summary.
 */
#include "games/letters/letter_game.h"

#include <array>
#include <string>

#include "content/bilingual.h"
#include "content/catalogue.h"
#include "games/letters/letter_state.h"
#include "games/letters/letter_tiles.h"
#include "games/summary/mistake_list.h"
#include "games/summary/summaries.h"
#include "reader/continuous_reading.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace games::letters {

// The state is made once, on the first call, and the lists are named before any use.
LetterState& letterState() {
  static LetterState state = [] {
    LetterState s;
    s.letterEnglish.named("letterEnglish");
    s.letterChinese.named("letterChinese");
    s.letterClips.named("letterClips");
    return s;
  }();
  return state;
}

namespace {

constexpr const char* kWindow = "LetterWindow";
constexpr const char* kTilePrefix = "透明标签_字母";
constexpr const char* kResultHint = "点击上面的字母看我有什么变化哦";
constexpr ui::Colour kBlack = 0x000000;
constexpr ui::Colour kUsedGrey = 0xC0C0C0;
constexpr int kFreshSize = 30;
constexpr int kUsedSize = 20;
constexpr const char* kUsedTag = "2";

ui::WindowId window() { return ui::windowId(kWindow); }
ui::Control& named(const char* name) { return ui::control(window(), name); }
ui::Control& resultLine() { return named("透明标签_结果"); }
ui::Control& meaningLabel() { return named("透明标签_汉语"); }
ui::Control& redoButton() { return named("超级按钮_重做"); }
bool voiceOn() { return named("选择框_排序读音开关").checked(); }
bool translationOn() { return named("选择框_单词翻译").checked(); }

// Tile 1 is the leftmost, "透明标签_字母15"; tile 15 the rightmost, "透明标签_字母1".
ui::Control& tile(int fromLeft) {
  return ui::control(window(), kTilePrefix + std::to_string(kTileCount + 1 - fromLeft));
}

// The meanings and clips may be fewer than the English words. An index past a list's end gives the
// fallback, such as an empty meaning.
template <typename T>
T entryOr(const content::Seq<T>& seq, int index, T fallback) {
  return index <= seq.size() ? seq[index] : fallback;
}

// Puts the whole row back to the fresh look, undoing letterTileClick's grey, size 20, disabled and
// tag "2", and hides every tile. nextWord then shows only the tiles the word needs.
void resetTiles() {
  for (int t = 1; t <= kTileCount; ++t) {
    ui::Control& c = tile(t);
    c.setVisible(false);
    c.setDisabled(false);
    c.setTextColour(kBlack);
    c.setFontSize(kFreshSize);
    c.setTag("");
  }
}

void hideTiles() {
  for (int t = 1; t <= kTileCount; ++t) tile(t).setVisible(false);
}

// Draws a word still left, shows it and removes it. A unit of n words therefore gives n words
// before the list is empty and the summary ends the pass.
void nextWord() {
  LetterState& s = letterState();
  ui::reseedRandom();
  s.letterClicks = 0;
  redoButton().setVisible(false);

  if (s.letterEnglish.empty()) {
    // Nothing is left to click: a word left on the tiles would be judged again.
    hideTiles();
    meaningLabel().setCaption("");
    s.phase = LetterPhase::PassOver;
    summary::showLetterSummary(s.letterTotal);
    return;
  }

  const int i = ui::randomBetween(1, s.letterEnglish.size());
  s.letterWord = s.letterEnglish[i];
  s.letterMeaning = entryOr(s.letterChinese, i, std::string());
  s.letterClip = entryOr(s.letterClips, i, media::Clip());
  if (voiceOn()) ui::playClip(s.letterClip);

  meaningLabel().setCaption(s.letterMeaning);
  // The caption always changes, but here the label is only ever shown, never hidden. Hiding it is
  // left to the translation box's handler.
  if (translationOn()) meaningLabel().setVisible(true);

  resetTiles();
  // A word longer than the row is dropped unasked; the pupil moves on with 下一题.
  if (const auto tiles = shuffledTiles(s.letterWord, ui::randomBetween)) {
    // Tile t gets element t−1, so "cat" shows tiles 1 to 3 and the other twelve stay hidden.
    for (int t = 1; t <= static_cast<int>(tiles->size()); ++t) {
      tile(t).setCaption((*tiles)[static_cast<std::size_t>(t - 1)]);
      tile(t).setVisible(true);
    }
  }

  // Entries are removed only after the word, meaning and clip were read. A shorter list with no
  // entry i is left alone.
  if (i <= s.letterClips.size()) s.letterClips.remove(i);
  s.letterEnglish.remove(i);
  if (i <= s.letterChinese.size()) s.letterChinese.remove(i);
}

// Takes the unit number stored with the selector's current item and gets a fresh copy of its words
// through unitWords. An empty unit reaches nextWord's empty branch at once, so the summary shows a
// total of 0.
void loadUnit() {
  LetterState& s = letterState();
  const ui::ControlRef selector = ui::controlNamed(window(), "组合框_单词排序课时选择");
  const int unit = ui::itemValue(selector, ui::control(selector).currentIndex());
  content::WordList words = s.unitWords(unit);
  s.letterEnglish.replace(std::move(words.english));
  s.letterChinese.replace(std::move(words.chinese));
  s.letterClips.replace(std::move(words.clips));
  content::checkPairCounts(s.letterEnglish, s.letterChinese, "英语汉语数量不同");
  s.letterTotal = s.letterEnglish.size();
  // A pass counts its own mistakes only, not those of a pass given up before.
  summary::mistakeList().clear();
  s.phase = LetterPhase::Asking;
  nextWord();
}

void onLetterCreated() { loadUnit(); }

// Sound is stopped before the new unit's first word plays its clip.
void letterChooseUnit() {
  ui::stopAllClips();
  // Letters spelled for the word given up would stand before the new word's first letter.
  resultLine().setCaption("");
  loadUnit();
}

// Each click greys and disables its tile, so a tile gives its letter only once per word. Judging
// waits for as many clicks as wordLetters counts: for "cat", the third click compares, say, "tac"
// with "cat" and records a mistake. Only captions are compared, so repeated letters may be clicked
// in either order.
void letterTileClick() {
  LetterState& s = letterState();
  if (s.phase != LetterPhase::Asking) return;
  ui::Control& clicked = ui::control(ui::eventSource());
  ui::Control& result = resultLine();

  s.letterClicks += 1;
  // The first click clears whatever the line held before, such as a shown answer.
  if (s.letterClicks == 1) result.setCaption("");
  ui::playClip(content::catalogue().clip(content::ClipRole::LetterClick));

  clicked.setFontSize(kUsedSize);
  clicked.setTextColour(kUsedGrey);
  clicked.setDisabled(true);
  clicked.setTag(kUsedTag);

  result.setFontSize(kFreshSize);
  redoButton().setVisible(true);
  if (result.caption() == kResultHint) result.setCaption("");
  result.setCaption(result.caption() + clicked.caption());

  if (s.letterClicks == static_cast<int>(wordLetters(s.letterWord).size())) {
    if (result.caption() == s.letterWord) {
      ui::playClip(content::catalogue().clip(content::ClipRole::Right));
    } else {
      ui::playClip(content::catalogue().clip(content::ClipRole::Wrong1));
      summary::addMistake(s.letterWord, s.letterMeaning);
    }
    s.letterClicks = 0;
    result.setCaption("");
    nextWord();
  }
}

// Starts the same word over: the click count and the result line go back to empty, and the listed
// tiles take the fresh look. Visibility stays as nextWord set it.
void letterRedo() {
  LetterState& s = letterState();
  s.letterClicks = 0;
  for (const ui::ControlRef ref : ui::listControls(window(), kTilePrefix, "透明标签", 1, 3)) {
    ui::Control& c = ui::control(ref);
    c.setFontSize(kFreshSize);
    c.setTextColour(kBlack);
    c.setDisabled(false);
  }
  resultLine().setCaption("");
}

// Skips the word, which counts as a mistake.
void letterNextWord() {
  LetterState& s = letterState();
  if (s.phase != LetterPhase::Asking) return;
  ui::stopAllClips();
  summary::addMistake(s.letterWord, s.letterMeaning);
  resultLine().setCaption("");
  nextWord();
}

void letterShowAnswer() { resultLine().setCaption(letterState().letterWord); }

void letterListenAgain() {
  if (!voiceOn()) return;
  // The word again, not over the word still sounding.
  ui::stopAllClips();
  ui::playClip(letterState().letterClip);
}

// The caption names what the next click of the box switches to.
void onToggleWordTranslation() {
  ui::Control& box = ui::control(ui::eventSource());
  const bool on = box.checked();
  box.setCaption(on ? "单词翻译关" : "单词翻译开");
  meaningLabel().setVisible(on);
}

void letterExit() { ui::closeWindow(window()); }

void openLetterGame() {
  reader::stopContinuousReading();
  ui::loadWindow(kWindow, true, ui::eventSource().window);
}

}  // namespace

// Each name must match the one that the window's design or the toolbar gives for the event.
void registerHandlers() {
  ui::registerHandler("openLetterGame", openLetterGame);
  ui::registerHandler("onLetterCreated", onLetterCreated);
  ui::registerHandler("letterChooseUnit", letterChooseUnit);
  ui::registerHandler("letterTileClick", letterTileClick);
  ui::registerHandler("letterRedo", letterRedo);
  ui::registerHandler("letterListenAgain", letterListenAgain);
  ui::registerHandler("letterNextWord", letterNextWord);
  ui::registerHandler("letterShowAnswer", letterShowAnswer);
  ui::registerHandler("letterExit", letterExit);
  ui::registerHandler("onToggleWordTranslation", onToggleWordTranslation);
}

}  // namespace games::letters
