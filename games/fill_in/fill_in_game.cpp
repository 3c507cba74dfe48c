#include "games/fill_in/fill_in_game.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "content/media_roles.h"
#include "games/fill_in/fill_in_rules.h"
#include "games/fill_in/fill_in_state.h"
#include "reader/continuous_reading.h"
#include "reader/page_viewer_state.h"
#include "ui/caption_layout.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/event.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace games::fill_in {
namespace {

constexpr std::string_view kWindow = "FillInWindow";
constexpr std::string_view kSentence = "透明标签_填一填的题目";
constexpr std::string_view kAnswerBox = "编辑框_要填入内容的";
constexpr std::string_view kHint = "透明标签_填一填的汉语提示";
constexpr std::string_view kAnswerHint = "透明标签_填一填的答案提示";
constexpr std::string_view kVoiceSwitch = "选择框是否读音";
constexpr std::string_view kHintSwitch = "选择框汉语提示";

constexpr std::string_view kCountsDiffer = "英语和汉语和读音的数量不同";
constexpr std::string_view kNothingToAsk = "这一页没有可以填空的句子。";
constexpr int kWaitMs = 4000;

ui::WindowId gameWindow() { return ui::eventSource().window; }
ui::Control& part(std::string_view name) { return ui::control(gameWindow(), name); }

// The sentence's voice, stopping whatever plays so that it never sounds over another clip.
void playSentence() {
  const content::Seq<media::Clip>& clips = reader::pageViewer().arrays.gameClips;
  const int index = fillInState().blankIndex;
  if (index < 1 || index > clips.size()) return;
  ui::stopAllClips();
  ui::playClip(clips[index]);
}

void readSwitches() {
  FillInState& s = fillInState();
  s.blankVoiceOn = part(kVoiceSwitch).checked();
  s.blankHintOn = part(kHintSwitch).checked();
}

int drawFrom(std::size_t count) { return ui::randomBetween(1, static_cast<int>(count)) - 1; }

}  // namespace

void openFillIn() {
  reader::stopContinuousReading();
  FillInState& s = fillInState();
  const content::PageArrays& page = reader::pageViewer().arrays;
  s.blankEnglish.replace(page.pageEnglish);
  s.blankChinese.replace(page.pageChinese);
  ui::loadWindow(kWindow, true);
}

void newQuestion() {
  FillInState& s = fillInState();
  ui::reseedRandom();
  ui::Control& box = part(kAnswerBox);
  const ui::ControlRef sentenceLabel = ui::controlNamed(gameWindow(), kSentence);
  box.setContent("");
  box.setLeft(ui::control(sentenceLabel).left());

  if (s.blankChinese.size() != s.blankEnglish.size()) {
    ui::messageBox(kCountsDiffer);
    return;
  }
  const std::vector<int> askable = askableSentences(s.blankEnglish);
  if (askable.empty()) {
    // Nothing is asked, so nothing from an earlier page may be replayed or counted as right.
    s.blankIndex = 0;
    s.blankWord.clear();
    ui::messageBox(kNothingToAsk);
    return;
  }
  s.blankIndex = askable[static_cast<std::size_t>(drawFrom(askable.size()))];
  const std::string& sentence = s.blankEnglish[s.blankIndex];
  const std::vector<Blank> blanks = blanksOf(sentence);
  const Blank& blank = blanks[static_cast<std::size_t>(drawFrom(blanks.size()))];
  s.blankWord = blank.word;

  if (s.blankVoiceOn) playSentence();
  ui::Control& label = ui::control(sentenceLabel);
  label.setCaption(sentence);
  // The box covers this very word where the label paints it, measured in the label's own font:
  // the type is proportional, and an earlier word may hold the same letters. It reaches into the
  // blank before the word (and the one after it, unless the stripped mark stands there and must
  // stay in sight) by its own frame and margins, so the word typed into it fits without
  // scrolling; it is as tall as the line, descenders included.
  const ui::TextBox word = ui::captionTextBox(sentenceLabel, blank.begin, blank.end);
  const ui::TextInsets insets = ui::editTextInsets(ui::controlNamed(gameWindow(), kAnswerBox));
  const bool markFollows = blank.end < sentence.size() && sentence[blank.end] != ' ';
  const int before = markFollows ? insets.left + insets.right : insets.left;
  box.setGeometry(label.left() + word.left - before, label.top() + word.top,
                  word.width + insets.left + insets.right, word.height);

  ui::Control& hint = part(kHint);
  hint.setVisible(s.blankHintOn);
  hint.setCaption(s.blankChinese[s.blankIndex]);
  part(kAnswerHint).setCaption(s.blankWord);
  // The pupil types at once, without first clicking into the box.
  ui::setFocus(ui::controlNamed(gameWindow(), kAnswerBox));
}

void checkAnswer() {
  FillInState& s = fillInState();
  part(kAnswerHint).setVisible(false);
  ui::reseedRandom();
  const int praise = ui::randomBetween(1, 3);
  const int encouragement = ui::randomBetween(1, 3);
  // A quick answer comes while the sentence is still read: the verdict cuts it off rather than
  // sounding over it.
  ui::stopAllClips();
  ui::Control& box = part(kAnswerBox);
  // Without a question an empty box is no right answer.
  if (!s.blankWord.empty() && box.content() == s.blankWord) {
    ui::playClip(content::clipFromSet(content::ClipSet::FillinPraise, praise));
    ui::delay(kWaitMs);
    newQuestion();
    return;
  }
  ui::playClip(content::clipFromSet(content::ClipSet::FillinEncourage, encouragement));
  ui::delay(kWaitMs);
  if (s.blankVoiceOn) playSentence();
  part(kAnswerBox).setContent("");
  ui::setFocus(ui::controlNamed(gameWindow(), kAnswerBox));
}

void registerFillInGame() {
  ui::registerHandler("openFillIn", openFillIn);
  ui::registerHandler("onFillInCreated", [] {
    readSwitches();
    newQuestion();
  });
  ui::registerHandler("fillInNextQuestion", [] {
    ui::setFocus(ui::controlNamed(gameWindow(), kAnswerBox));
    part(kAnswerHint).setVisible(false);
    ui::stopAllClips();
    readSwitches();
    newQuestion();
  });
  ui::registerHandler("fillInStart", newQuestion);
  ui::registerHandler("fillInCheck", checkAnswer);
  ui::registerHandler("fillInAnswerKey", [](const ui::EventArgs& args) {
    if (args.keyCode == ui::kKeyEnter) checkAnswer();
  });
  ui::registerHandler("fillInShowAnswer", [] { part(kAnswerHint).setVisible(true); });
  ui::registerHandler("fillInListenAgain", playSentence);
  ui::registerHandler("fillInExit", [] { ui::closeWindow(gameWindow()); });
  // However the window goes (its exit button, Escape, the title bar), its sentence or verdict
  // must not go on over the book.
  ui::registerHandler("onFillInClosing", ui::stopAllClips);
}

}  // namespace games::fill_in
