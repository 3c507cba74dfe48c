#include "reader/hotspot_exercise.h"

#include <cstdint>
#include <string>

#include "content/catalogue.h"
#include "content/media_roles.h"
#include "content/text.h"
#include "reader/continuous_reading.h"
#include "reader/hotspot_exercise_state.h"
#include "reader/hotspot_hit.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_change_steps.h"
#include "reader/page_viewer_state.h"
#include "ui/dispatch.h"
#include "ui/kind.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace reader {
namespace {

constexpr std::string_view kCatcherPrefix = "透明标签练一练是否错误";
constexpr std::string_view kPagePicture = "图片框底图2";
constexpr std::string_view kAvailable = "可用";
constexpr std::string_view kUnavailable = "不可用";
constexpr std::string_view kFindCountMismatch = "汉语翻译数量与找到的透明标签找一找不相等";
constexpr std::string_view kPracticeCountMismatch = "读音数量与找到的透明标签练一练不相等";

// Long enough for the instruction to be heard out before the first target comes.
constexpr std::int64_t kInstructionWaitMs = 7000;
constexpr std::int64_t kPraiseWaitMs = 3000;
constexpr std::int64_t kEncouragementWaitMs = 4000;

// The find prompt: large type near the top of the page, centred over the page picture.
constexpr int kPromptWidthPerByte = 15;
constexpr int kPromptTop = 40;
constexpr int kPromptHeight = 35;
constexpr int kPromptFontSize = 22;

enum class Mode { Find, Practice };

ui::Control& captionLabel() { return ui::control(ui::findControlByTag(mainWindow(), names::kCaptionTag)); }

media::Clip clipOf(content::ClipRole role) { return content::catalogue().clip(role); }

void clearLabels(HotspotExercise& exercise) {
  exercise.labelLeft.clear();
  exercise.labelRight.clear();
  exercise.labelTop.clear();
  exercise.labelBottom.clear();
}

// The page's hotspots are the transparent labels tagged with the page's number (t = 2 × (page
// + 1)) or a neighbour of it, in window order: label j is the hotspot of pair j.
void collectLabels(HotspotExercise& exercise) {
  const int t = 2 * (pageViewer().currentPageIndex + 1);
  for (const ui::ControlRef ref :
       ui::listControls(mainWindow(), {}, ui::kindName(ui::Kind::TransLabel), t - 1, t + 1)) {
    const ui::Control& label = ui::control(ref);
    exercise.labelLeft.append(label.left());
    exercise.labelRight.append(label.left() + label.width());
    exercise.labelTop.append(label.top());
    exercise.labelBottom.append(label.top() + label.height());
  }
  exercise.allLeft.replace(exercise.labelLeft);
  exercise.allRight.replace(exercise.labelRight);
  exercise.allTop.replace(exercise.labelTop);
  exercise.allBottom.replace(exercise.labelBottom);
}

void removeCurrentTarget(HotspotExercise& exercise) {
  const int i = exercise.current;
  exercise.targets.removeAt(i);
  if (!exercise.findMode) exercise.targetClips.removeAt(i);
  exercise.labelLeft.removeAt(i);
  exercise.labelRight.removeAt(i);
  exercise.labelTop.removeAt(i);
  exercise.labelBottom.removeAt(i);
}

// Everything asked has been found: back to point-and-read, with the all-found sound.
void finishExercise() {
  HotspotExercise& exercise = hotspotExercise();
  setCatchersEnabled(kUnavailable);
  clearLabels(exercise);
  exercise.current = 0;
  exercise.candidates.clear();
  ui::playClip(clipOf(content::ClipRole::AllFound));
}

void showPrompt(const std::string& target) {
  ui::Control& prompt = captionLabel();
  prompt.setVisible(true);
  prompt.setCaption(target);
  const int width = kPromptWidthPerByte * content::text::length(target);
  const int left = (mainControl(kPagePicture).width() - width) / 2;
  prompt.setAlignMode(1);
  prompt.setFontSize(kPromptFontSize);
  prompt.setGeometry(left, kPromptTop, width, kPromptHeight);
}

void startExercise(Mode mode) {
  HotspotExercise& exercise = hotspotExercise();
  stopContinuousReading();
  ui::stopAllClips();
  exercise.findMode = mode == Mode::Find;
  clearLabels(exercise);
  exercise.current = 0;
  exercise.candidates.clear();
  const content::PageArrays& page = pageViewer().arrays;
  exercise.targets.replace(page.pageChinese);
  exercise.targetClips.clear();
  if (mode == Mode::Practice) {
    exercise.targetClips.replace(page.pageClips);
    ui::Control& caption = captionLabel();
    caption.setCaption("");
    caption.setVisible(false);
  }
  setCatchersEnabled(kAvailable);
  collectLabels(exercise);

  ui::playClip(clipOf(mode == Mode::Find ? content::ClipRole::FindInstruction
                                         : content::ClipRole::PracticeInstruction));
  ui::delay(kInstructionWaitMs);
  if (mode == Mode::Find) {
    nextFindTarget();
  } else {
    nextPracticeTarget();
  }
}

// The page's texts (or recordings) and its hotspots disagree in number: say so with both counts
// and leave the page to point-and-read, as no click could be judged.
void reportCountMismatch(Mode mode, int asked, int labels) {
  ui::messageBox(std::to_string(asked));
  ui::messageBox(std::to_string(labels));
  ui::messageBox(std::string(mode == Mode::Find ? kFindCountMismatch : kPracticeCountMismatch));
  endExercise();
}

void nextTarget(Mode mode) {
  HotspotExercise& exercise = hotspotExercise();
  for (;;) {
    ui::reseedRandom();
    ui::stopAllClips();
    exercise.candidates.clear();

    const int labels = exercise.labelLeft.size();
    if (mode == Mode::Find) {
      if (exercise.targets.size() != labels) return reportCountMismatch(mode, exercise.targets.size(), labels);
    } else if (exercise.targetClips.size() != labels || exercise.targets.size() != labels) {
      return reportCountMismatch(mode, exercise.targetClips.size(), labels);
    }
    // Only placeholders were left after the last hit.
    if (exercise.targets.empty()) return finishExercise();

    exercise.current = ui::randomBetween(1, exercise.targets.size());
    const std::string target = exercise.targets[exercise.current];
    // A placeholder is never asked. It is skipped before the prompt shows it, so a "$" never
    // flashes up, nor stays up when only placeholders were left.
    if (target == "$") {
      removeCurrentTarget(exercise);
      continue;
    }
    const content::Seq<std::string>& chinese = pageViewer().arrays.pageChinese;
    for (int j = 1; j <= chinese.size(); ++j) {
      if (chinese[j] == target) exercise.candidates.append(j);
    }
    if (mode == Mode::Find) {
      showPrompt(target);
    } else {
      ui::playClip(exercise.targetClips[exercise.current]);
    }
    return;
  }
}

bool hitsCandidate(const HotspotExercise& exercise, int x, int y) {
  for (const int j : exercise.candidates) {
    const LabelBounds bounds{exercise.allLeft[j], exercise.allRight[j], exercise.allTop[j], exercise.allBottom[j]};
    if (hitsLabel(x, y, bounds)) return true;
  }
  return false;
}

void judgeClick(Mode mode, int x, int y) {
  HotspotExercise& exercise = hotspotExercise();
  // Nothing is asked (the exercise ended, or never began on this window): the click has nothing
  // to be judged against.
  if (exercise.current < 1 || exercise.current > exercise.targets.size()) return;
  ui::reseedRandom();
  const int praise = ui::randomBetween(1, 3);
  const int encouragement = ui::randomBetween(1, 4);
  ui::stopAllClips();

  if (hitsCandidate(exercise, x, y)) {
    ui::playClip(content::clipFromSet(content::ClipSet::ExercisePraise, praise));
    ui::delay(kPraiseWaitMs);
    removeCurrentTarget(exercise);
    if (exercise.targets.empty()) return finishExercise();
    return mode == Mode::Find ? nextFindTarget() : nextPracticeTarget();
  }

  ui::playClip(content::clipFromSet(content::ClipSet::ExerciseEncourage, encouragement));
  ui::delay(kEncouragementWaitMs);
  if (mode == Mode::Find) {
    // The pupil may have dragged the prompt away or the text may be gone: show it again.
    captionLabel().setCaption(exercise.targets[exercise.current]);
  } else {
    ui::playClip(exercise.targetClips[exercise.current]);
  }
}

}  // namespace

HotspotExercise& hotspotExercise() {
  static HotspotExercise state;
  return state;
}

void setCatchersEnabled(std::string_view state) {
  const ui::WindowId window = mainWindow();
  const ui::Control& picture = mainControl(kPagePicture);
  const bool enabled = state == kAvailable;
  for (const ui::ControlRef ref : ui::listControls(window, kCatcherPrefix)) {
    ui::Control& catcher = ui::control(ref);
    catcher.setDisabled(!enabled);
    catcher.setWidth(picture.width());
    catcher.setHeight(picture.height());
  }
}

void startFind() { startExercise(Mode::Find); }

void startPractice() { startExercise(Mode::Practice); }

void onExerciseClick(int x, int y) {
  // The catcher delivers the click relative to itself; the hotspots' rectangles are relative to
  // the page picture. Wherever a catcher sits, judge the click in the page picture's pixels.
  const ui::Control& catcher = ui::control(ui::eventSource());
  const int pageX = catcher.left() + x;
  const int pageY = catcher.top() + y;
  if (hotspotExercise().findMode) {
    onFindClick(pageX, pageY);
  } else {
    onPracticeClick(pageX, pageY);
  }
}

void nextFindTarget() { nextTarget(Mode::Find); }

void nextPracticeTarget() { nextTarget(Mode::Practice); }

void onFindClick(int x, int y) { judgeClick(Mode::Find, x, y); }

void onPracticeClick(int x, int y) { judgeClick(Mode::Practice, x, y); }

void endExercise() {
  HotspotExercise& exercise = hotspotExercise();
  if (ui::isLoaded(mainWindow())) setCatchersEnabled(kUnavailable);
  clearLabels(exercise);
  exercise.current = 0;
  exercise.candidates.clear();
}

void installHotspotExercises() {
  ui::registerHandler("startFind", [](const ui::EventArgs&) { startFind(); });
  ui::registerHandler("startPractice", [](const ui::EventArgs&) { startPractice(); });
  ui::registerHandler("onExerciseClick", [](const ui::EventArgs& args) { onExerciseClick(args.x, args.y); });
  // A page turn or a new section shows other hotspots: an exercise of the old page ends there,
  // or its catchers would keep taking the clicks of the new page.
  addPageTurnStep("endExercise", endExercise);
  addSectionChangeStep("endExercise", endExercise);
  addWindowStartStep("resetHotspotExercise", [] { hotspotExercise() = HotspotExercise{}; });
}

}  // namespace reader
