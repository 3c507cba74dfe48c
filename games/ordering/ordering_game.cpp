/*
 * Runs the sentence ordering window. openOrdering stops continuous reading, copies the page's
 * sentences and meanings into OrderingState and loads the window modally, and the window's
 * creation starts the first game. startOrderingGame draws a playable sentence at random, shuffles
 * its words onto the slots tagged from 101 up, and plays its voice or shows its meaning as the
 * switches say. Each word click appends that word to the answer line and enlarges it, shrinking
 * the word clicked before. Submit compares the line with the sentence and answers with praise or
 * encouragement, while the sentence, index and click count stay in OrderingState between handlers.
 */
#include "games/ordering/ordering_game.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "content/media_roles.h"
#include "games/ordering/ordering_rules.h"
#include "games/ordering/ordering_state.h"
#include "reader/continuous_reading.h"
#include "reader/page_viewer_state.h"
#include "ui/colour.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace games::ordering {
namespace {

constexpr std::string_view kWindow = "OrderingWindow";
constexpr std::string_view kAnswerLine = "透明标签p_排列好的";
constexpr std::string_view kTranslation = "透明标签p_汉语翻译";
constexpr std::string_view kTranslationFrame[] = {"分组框_边线3", "分组框_边线4", "分组框_竖边线3", "分组框_竖边线4"};
constexpr std::string_view kRedo = "超级按钮_重做";
constexpr std::string_view kVoiceSwitch = "选择框_排序读音开关";
constexpr std::string_view kTranslationSwitch = "选择框_排序汉语翻译开关";
// Slots carry tags 101 … 110; a playable sentence has at most 9 words, so no more than tags 101 …
// 109 are ever filled.
constexpr int kSlotCount = 10;
constexpr int kFirstSlotTag = 101;

constexpr std::string_view kHint = "请按照你认为正确的单词顺序单击上面单词，然后看看我什么变化哦...";
constexpr std::string_view kTryAgain = "重新开始吧！";

constexpr ui::Colour kBlack = 0x000000;
constexpr ui::Colour kGrey = 0x808080;
constexpr ui::Colour kCurrentWord = 0xFF0000;
constexpr ui::Colour kEarlierWord = 0x800000;
// How long submit waits after starting the praise clip.
constexpr int kPraiseWaitMs = 4000;

ui::FontSpec wordFont(int size) {
  ui::FontSpec font;
  font.face = "宋体";
  font.size = size;
  return font;
}
// Row words use 14-point type and the clicked word 20-point, with its width grown by enlargedWidth
// to make room.
const ui::FontSpec kNormalWord = wordFont(14);
const ui::FontSpec kHighlightedWord = wordFont(20);

// Each helper finds the window through the control that raised the current event, so they work
// only inside a handler.
ui::WindowId gameWindow() { return ui::eventSource().window; }
ui::Control& part(std::string_view name) { return ui::control(gameWindow(), name); }
ui::Control& answerLine() { return part(kAnswerLine); }

// Clips are indexed 1-based like the sentences; start refuses a page whose clip count differs from
// its sentence count.
const content::Seq<media::Clip>& pageClips() { return reader::pageViewer().arrays.gameClips; }

// The sentence's voice, stopping whatever plays so that two presses never sound together.
void playSentence(int index) {
  // Index 0, left by an empty game, plays nothing and leaves the current sound playing.
  if (index < 1 || index > pageClips().size()) return;
  ui::stopAllClips();
  ui::playClip(pageClips()[index]);
}

// The last clicked word goes back to the row's type and colour, and gives back the room its big
// type took, so that it never keeps a width it no longer needs.
void settleLastWord() {
  OrderingState& s = orderingState();
  if (!s.orderingLastLabel) return;
  const ui::ControlRef last = *s.orderingLastLabel;
  // The reference is dropped before the loaded check, so the slot of a closed window is forgotten
  // rather than touched later.
  s.orderingLastLabel.reset();
  if (!ui::isLoaded(last.window)) return;
  ui::Control& word = ui::control(last);
  word.setFont(kNormalWord);
  word.setTextColour(kEarlierWord);
  // The width shrinks by the same factor it grew by at its click; an odd width comes back one
  // pixel short.
  word.setWidth(normalWidth(word.width()));
}

void showGreyed(std::string_view text) {
  ui::Control& line = answerLine();
  line.setCaption(std::string(text));
  line.setTextColour(kGrey);
}

void renameSwitch(std::string_view on, std::string_view off) {
  ui::Control& box = ui::control(ui::eventSource());
  // A ticked box shows the first text, an unticked one the second.
  box.setCaption(std::string(box.checked() ? on : off));
}

}  // namespace

void openOrdering() {
  // Reading is stopped first so the page's voice cannot play over the game's clips.
  reader::stopContinuousReading();
  OrderingState& s = orderingState();
  const content::PageArrays& page = reader::pageViewer().arrays;
  s.orderingEnglish.replace(page.pageEnglish);
  s.orderingChinese.replace(page.pageChinese);
  ui::loadWindow(kWindow, true);
}

void startOrderingGame() {
  OrderingState& s = orderingState();
  const ui::WindowId window = gameWindow();
  // This silences the previous sentence's voice, and the reseed comes before the draws below.
  ui::stopAllClips();
  ui::reseedRandom();

  // All ten slots are hidden before only as many as the new sentence has words are shown again.
  for (int k = 1; k <= kSlotCount; ++k) ui::control(ui::findControlByTag(window, kFirstSlotTag + k - 1)).setVisible(false);
  part(kTranslation).setVisible(false);
  for (std::string_view frame : kTranslationFrame) part(frame).setVisible(false);

  // Starts are counted across windows; only the run's first start keeps the answer line's designed
  // caption.
  s.orderingStarts += 1;
  s.orderingClicks = 0;
  // A new game lays every slot out afresh: no word of it has been clicked yet.
  s.orderingLastLabel.reset();
  if (s.orderingStarts > 1) {
    ui::Control& line = answerLine();
    line.setCaption(std::string(kHint));
    if (line.caption() == kHint) line.setTextColour(kGrey);
  }

  // When clip, meaning and sentence counts differ, the game stops here with every slot hidden, and
  // index and sentence keep what the previous game left.
  if (pageClips().size() != s.orderingChinese.size() || s.orderingChinese.size() != s.orderingEnglish.size()) return;
  const std::vector<int> playable = playableSentences(s.orderingEnglish);
  if (playable.empty()) {
    // Nothing on this page can be ordered: an empty game, with nothing left over to replay or
    // reveal from an earlier page.
    s.orderingIndex = 0;
    s.orderingSentence.clear();
    return;
  }
  // With playable sentences {2, 5, 7}, a draw of 2 picks element 1, sentence 5.
  s.orderingIndex = playable[static_cast<std::size_t>(ui::randomBetween(1, static_cast<int>(playable.size())) - 1)];
  s.orderingSentence = s.orderingEnglish[s.orderingIndex];

  std::vector<std::string> left = sentenceWords(s.orderingSentence);
  std::vector<std::string> shuffled;
  // Words are drawn without replacement, so each word of the sentence lands in exactly one slot.
  while (!left.empty()) {
    const int r = ui::randomBetween(1, static_cast<int>(left.size()));
    shuffled.push_back(left[static_cast<std::size_t>(r - 1)]);
    left.erase(left.begin() + (r - 1));
  }
  // Places start at slot 101's designed left; word i goes to the slot tagged 101 + i, and the
  // slots after the last word stay hidden.
  const std::vector<SlotPlace> places = slotPlaces(shuffled, ui::control(ui::findControlByTag(window, kFirstSlotTag)).left());
  for (std::size_t i = 0; i < shuffled.size(); ++i) {
    ui::Control& slot = ui::control(ui::findControlByTag(window, kFirstSlotTag + static_cast<int>(i)));
    slot.setVisible(true);
    slot.setFont(kNormalWord);
    slot.setTextColour(kBlack);
    slot.setCaption(shuffled[i]);
    slot.setWidth(places[i].width);
    slot.setLeft(places[i].left);
  }

  // Voice and translation follow the switches as they stand at this start.
  if (part(kVoiceSwitch).checked()) ui::playClip(pageClips()[s.orderingIndex]);
  if (part(kTranslationSwitch).checked()) {
    for (std::string_view frame : kTranslationFrame) part(frame).setVisible(true);
    ui::Control& translation = part(kTranslation);
    translation.setCaption(s.orderingChinese[s.orderingIndex]);
    translation.setVisible(true);
  }
}

void orderingWordClick() {
  OrderingState& s = orderingState();
  const ui::ControlRef clicked = ui::eventSource();
  // The first click of a game clears the hint or the try-again text, and later clicks add to it.
  s.orderingClicks += 1;
  part(kRedo).setVisible(true);
  // The previous word shrinks before this one grows, so at most one slot is ever enlarged.
  settleLastWord();
  ui::Control& line = answerLine();
  if (s.orderingClicks == 1) line.setCaption("");

  ui::Control& word = ui::control(clicked);
  word.setFont(kHighlightedWord);
  word.setTextColour(kCurrentWord);
  word.setWidth(enlargedWidth(word.width()));

  // A slot clicked twice adds its word twice; the check sees the whole line.
  line.setCaption(line.caption() + " " + word.caption());
  line.setTextColour(kBlack);
  // Remembered so the next click, submit or redo can shrink it back.
  s.orderingLastLabel = clicked;
}

void orderingSubmit() {
  OrderingState& s = orderingState();
  ui::stopAllClips();
  // Zero clicks make the next word click start a fresh answer line.
  s.orderingClicks = 0;
  ui::reseedRandom();
  // Both are drawn after a reseed and before the verdict is known; only one of them is used.
  const int praise = ui::randomBetween(1, 3);
  const int encouragement = ui::randomBetween(1, 3);
  settleLastWord();
  if (isRightAnswer(s.orderingSentence, answerLine().caption())) {
    ui::playClip(content::clipFromSet(content::ClipSet::OrderingPraise, praise));
    // A right answer leaves the line as it was answered; no new sentence starts here.
    ui::delay(kPraiseWaitMs);
  } else {
    ui::playClip(content::clipFromSet(content::ClipSet::OrderingEncourage, encouragement));
    showGreyed(kTryAgain);
  }
}

void orderingRedo() {
  // With the count at zero, the next click clears the try-again text.
  orderingState().orderingClicks = 0;
  ui::stopAllClips();
  settleLastWord();
  showGreyed(kTryAgain);
}

void orderingShowAnswer() {
  ui::Control& line = answerLine();
  line.setTextColour(kBlack);
  // In an empty game the sentence is empty, so the line goes blank.
  line.setCaption(orderingState().orderingSentence);
}

void orderingListenAgain() { playSentence(orderingState().orderingIndex); }

void orderingExit() { ui::closeWindow(gameWindow()); }

void onToggleVoice() { renameSwitch("读音关", "读音开"); }
void onToggleOrderingTranslation() { renameSwitch("汉语翻译关", "汉语翻译开"); }

void registerOrderingGame() {
  ui::registerHandler("openOrdering", openOrdering);
  ui::registerHandler("onOrderingCreated", [] {
    // Cleared before the first start so that no slot of a previous window gets shrunk.
    orderingState().orderingLastLabel.reset();
    startOrderingGame();
  });
  ui::registerHandler("orderingStart", startOrderingGame);
  ui::registerHandler("orderingWordClick", orderingWordClick);
  ui::registerHandler("orderingSubmit", orderingSubmit);
  ui::registerHandler("orderingRedo", orderingRedo);
  ui::registerHandler("orderingShowAnswer", orderingShowAnswer);
  ui::registerHandler("orderingListenAgain", orderingListenAgain);
  ui::registerHandler("orderingExit", orderingExit);
  // However the window goes (its return button, Escape, the title bar), its sentence or verdict
  // must not go on over the book.
  ui::registerHandler("onOrderingClosing", ui::stopAllClips);
  ui::registerHandler("onToggleVoice", onToggleVoice);
  ui::registerHandler("onToggleOrderingTranslation", onToggleOrderingTranslation);
}

}  // namespace games::ordering
