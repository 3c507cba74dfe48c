/*
 * The word trainer's handlers share one WordTrainer per main window. startPass loads the chosen
 * unit's word list, fills the pool of word numbers and calls presentNext, which plays a word,
 * shows its meaning and stores the expected answer. checkAnswer and skipWord each add the current
 * word to the wrong list when it is missed and then call presentNext again, until position passes
 * englishCount and endPass shows the wrong list. The stage field gates the buttons' handlers:
 * checkAnswer, skipWord and replayWord act only while it is InPass.
 */
#include "vocab/word_trainer.h"

#include <string>

#include "reader/page_change_steps.h"
#include "content/catalogue.h"
#include "reader/continuous_reading.h"
#include "reader/hotspot_exercise.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_viewer_state.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "vocab/answer_checking.h"
#include "vocab/word_trainer_state.h"

namespace vocab {
namespace {

constexpr std::string_view kUnitSelector = "组合框_背单词课时选择";
constexpr std::string_view kOrderSelector = "组合框_背单词顺序选择";
constexpr std::string_view kChineseSwitch = "选择框_是否显示中文";
constexpr std::string_view kStatus = "透明标签单词总数和错误";
constexpr std::string_view kMeaning = "透明标签_背单词的汉语翻译";
constexpr std::string_view kAnswerBox = "编辑框背单词";
constexpr std::string_view kWrongBox = "编辑框错误记录";
constexpr std::string_view kMark = "透明标签_对错判断";
constexpr std::string_view kStart = "超级按钮b_开始";
constexpr std::string_view kCheck = "超级按钮b_确定背单词";
constexpr std::string_view kSkip = "超级按钮b_下一题";
constexpr std::string_view kReplay = "超级按钮b_再听一遍";

// The order selector's item value for book order; any other value makes nextWordNumber draw at
// random.
constexpr int kTextbookOrder = 1;

using reader::mainControl;
using reader::setEnabled;

// The word buttons go together: judging, skipping and hearing again make sense only in a pass.
void enableWordButtons(bool enabled) {
  setEnabled(kReplay, enabled);
  setEnabled(kCheck, enabled);
  setEnabled(kSkip, enabled);
}

std::string selectedUnitText() {
  const ui::Control& units = mainControl(kUnitSelector);
  return units.itemText(units.currentIndex());
}

int selectedItemData(std::string_view selector) {
  const ui::Control& combo = mainControl(selector);
  return combo.itemValue(combo.currentIndex());
}

// Whatever still sounds stops first, so a word never plays over itself or over another.
void playWord(media::Clip clip) {
  ui::stopAllClips();
  ui::playClip(clip, false);
}

void endPass(WordTrainer& trainer) {
  // Over before the message is shown: nothing is judged while it waits for OK.
  trainer.stage = TrainerStage::PassOver;
  ui::messageBox("已经是本课时的最后一个单词了！");
  setEnabled(kStart, true);
  mainControl(kWrongBox).setVisible(true);
  mainControl(kAnswerBox).setVisible(false);
  // The meaning label lies where the list now opens and is drawn over it; with no word asked any
  // more it has nothing to say.
  mainControl(kMeaning).setCaption("");
  enableWordButtons(false);
  // Same status line as during the pass, but worded as the final count.
  mainControl(kStatus).setCaption(trainerStatus(
      selectedUnitText(), trainer.chineseCount, static_cast<int>(trainer.wrongList.size()), true));
  ui::Control& wrongBox = mainControl(kWrongBox);
  // Appends to the box's content, which startPass emptied when the pass began.
  wrongBox.setContent(wrongBox.content() + wrongListText(trainer.wrongList));
}

// The word after `position`: the next in the book, or one drawn from those not yet asked.
int nextWordNumber(WordTrainer& trainer) {
  // presentNext has already incremented position, so book order asks word 1, then 2, and so on.
  if (selectedItemData(kOrderSelector) == kTextbookOrder) return trainer.position;
  // r is a 1-based index into the pool: with a pool of {1,2,3} and r = 2, word 2 is asked and the
  // pool becomes {1,3}, so no word comes twice in one pass.
  const int r = ui::randomBetween(1, static_cast<int>(trainer.orderPool.size()));
  const int k = trainer.orderPool[static_cast<std::size_t>(r - 1)];
  trainer.orderPool.erase(trainer.orderPool.begin() + (r - 1));
  return k;
}

void countWrong(WordTrainer& trainer) { trainer.wrongList.push_back(wrongEntry(trainer.answer, trainer.meaning)); }

}  // namespace

WordTrainer& wordTrainer() {
  static WordTrainer trainer;
  return trainer;
}

std::string trainerStatus(std::string_view unitText, int wordCount, int wrongCount, bool passOver) {
  return std::string(unitText) + "共" + std::to_string(wordCount) + (passOver ? "个单词。共错误" : "个单词。目前错误") +
         std::to_string(wrongCount) + "个";
}

std::string wrongEntry(std::string_view answer, std::string_view meaning) {
  return std::string(answer) + std::string(meaning) + "\r\n";
}

std::string wrongListText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

void openTrainer() {
  reader::stopContinuousReading();
  ui::stopAllClips();
  // Nothing of the book may go on over the trainer page: an exercise would still wait for a
  // click, and the marks lie on the window itself.
  reader::endExercise();
  hideMarks();
  // The page's arrays are emptied before the tab switches to the trainer page.
  reader::pageViewer().arrays.emptyPage();
  mainControl(reader::names::kPageTab).setCurrentPage(content::trainerPage);
}

void leaveTrainer() {
  ui::Control& tab = mainControl(reader::names::kPageTab);
  const int page = reader::pageViewer().currentPageIndex;
  if (tab.currentPage() != page) tab.setCurrentPage(page);
}

void resetTrainer() {
  WordTrainer& trainer = wordTrainer();
  // Whatever word was asked is no longer: Enter judges nothing until Start.
  trainer.stage = TrainerStage::Ready;
  setEnabled(kStart, true);
  enableWordButtons(false);
  mainControl(kAnswerBox).setVisible(true);
  mainControl(kWrongBox).setVisible(false);
  trainer.wrongList.clear();
}

void startPass() {
  WordTrainer& trainer = wordTrainer();
  ui::Control& answerBox = mainControl(kAnswerBox);
  answerBox.setFont(ui::FontSpec{.face = "宋体", .size = 22});
  // Leftovers of an earlier pass are cleared before the new unit is loaded, so a shorter unit
  // cannot inherit old word numbers.
  trainer.words = {};
  trainer.orderPool.clear();
  trainer.position = 0;

  answerBox.setVisible(true);
  answerBox.setDisabled(false);
  ui::Control& wrongBox = mainControl(kWrongBox);
  wrongBox.setVisible(false);
  wrongBox.setContent("");
  enableWordButtons(true);
  trainer.wrongList.clear();
  ui::setFocus(answerBox.ref());

  // The unit selector's item value, not its text, picks the unit to load; the text is used only in
  // the status line.
  trainer.words = content::loadUnitWordList(selectedItemData(kUnitSelector));
  trainer.chineseCount = trainer.words.chinese.size();
  trainer.englishCount = trainer.words.english.size();
  // Word numbers run from 1 to englishCount and serve directly as indexes into english, chinese
  // and clips.
  for (int k = 1; k <= trainer.englishCount; ++k) trainer.orderPool.push_back(k);

  setEnabled(kStart, false);
  // Stage turns InPass before the first word is presented, so Enter and 确定 judge from the first
  // word on.
  trainer.stage = TrainerStage::InPass;
  presentNext();
}

void presentNext() {
  WordTrainer& trainer = wordTrainer();
  mainControl(kStatus).setCaption(trainerStatus(
      selectedUnitText(), trainer.chineseCount, static_cast<int>(trainer.wrongList.size()), false));
  ui::reseedRandom();
  ++trainer.position;
  setEnabled(kSkip, true);
  // With englishCount 16, calls 1 to 16 present words and the 17th ends the pass.
  if (trainer.position > trainer.englishCount) {
    endPass(trainer);
    return;
  }
  const int k = nextWordNumber(trainer);
  playWord(trainer.words.clips[k]);
  mainControl(kMeaning).setCaption(trainer.words.chinese[k]);
  trainer.answer = trainer.words.english[k];
  trainer.meaning = trainer.words.chinese[k];
  trainer.currentClip = trainer.words.clips[k];
}

void checkAnswer() {
  WordTrainer& trainer = wordTrainer();
  if (trainer.stage != TrainerStage::InPass) return;
  ui::stopAllClips();
  ui::Control& answerBox = mainControl(kAnswerBox);
  // Exact comparison: any difference in case or spacing makes the answer wrong.
  const bool right = answerBox.content() == trainer.answer;
  // The mark shows this word's verdict while the next word is already playing.
  mainControl(kMark).setCaption(right ? "√" : "×");
  // Counted before presentNext, which overwrites answer and meaning with the next word.
  if (!right) countWrong(trainer);
  answerBox.setContent("");
  ui::setFocus(answerBox.ref());
  presentNext();
}

void onTrainerAnswerKey(const ui::EventArgs& args) {
  if (args.keyCode == ui::kKeyEnter) checkAnswer();
}

void skipWord() {
  WordTrainer& trainer = wordTrainer();
  if (trainer.stage != TrainerStage::InPass) return;
  ui::stopAllClips();
  // The typed text is dropped unjudged, and the word goes to the wrong list like a wrong answer.
  mainControl(kAnswerBox).setContent("");
  countWrong(trainer);
  presentNext();
}

void replayWord() {
  if (wordTrainer().stage != TrainerStage::InPass) return;
  playWord(wordTrainer().currentClip);
}

void onToggleTrainerChinese() {
  // Visibility follows the switch's current state, so the meaning caption is kept either way and
  // reappears at once.
  mainControl(kMeaning).setVisible(mainControl(kChineseSwitch).checked());
}

// Every field goes back to its default, so a new window starts in Ready with empty lists.
void startWordTrainer() { wordTrainer() = {}; }

void installWordTrainer() {
  ui::registerHandler("openTrainer", openTrainer);
  ui::registerHandler("leaveTrainer", leaveTrainer);
  ui::registerHandler("resetTrainer", resetTrainer);
  ui::registerHandler("startPass", startPass);
  ui::registerHandler("checkAnswer", checkAnswer);
  ui::registerHandler("skipWord", skipWord);
  ui::registerHandler("replayWord", replayWord);
  ui::registerHandler("onToggleTrainerChinese", onToggleTrainerChinese);
  ui::registerHandler("onTrainerAnswerKey", onTrainerAnswerKey);
  // Registered as a window start step, so each new main window begins with a fresh trainer.
  reader::addWindowStartStep("startWordTrainer", startWordTrainer);
}

}  // namespace vocab
