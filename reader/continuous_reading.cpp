#include "reader/continuous_reading.h"

#include <string>

#include "content/catalogue.h"
#include "reader/hotspot_exercise.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_change_steps.h"
#include "reader/page_viewer.h"
#include "reader/page_viewer_state.h"
#include "ui/dispatch.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace reader {
namespace {

// The pause lives on the main window; a window being replaced (the full-screen switch) has none.
void setPause(int ms) {
  if (ui::isLoaded(mainWindow())) mainControl(names::kReadingTimer).setInterval(ms);
}

void removeMark(ContinuousReading& state) {
  if (state.marked.control != 0 && ui::isLoaded(state.marked.window)) {
    ui::control(state.marked).setHighlighted(false);
  }
  state.marked = {};
}

// The page's reading is over: nothing left to mark, and the next press starts from the top.
void finishReading(ContinuousReading& state) {
  state.reading = false;
  ++state.session;
  setPause(0);
  removeMark(state);
}

void onClipEnded(std::uint64_t session, int number) {
  ContinuousReading& state = continuousReading();
  if (!state.reading || state.session != session || state.current != number) return;
  setPause(kReadingPauseMs);
}

// Reads the first sentence after `after` that has an English text, or ends the reading.
void readAfter(int after) {
  ContinuousReading& state = continuousReading();
  const int page = mainControl(names::kPageTab).currentPage();
  const content::PageArrays& arrays = pageViewer().arrays;
  int number = 0;
  for (const int n : readingOrder(arrays.pageEnglish)) {
    if (n > after) {
      number = n;
      break;
    }
  }
  const std::vector<content::HotspotLabel>& labels = content::catalogue().page(page).hotspots;
  if (number == 0 || number > arrays.pageClips.size() || number > arrays.pageChinese.size() ||
      number > static_cast<int>(labels.size())) {
    return finishReading(state);
  }

  removeMark(state);
  state.current = number;
  state.marked = ui::controlNamed(mainWindow(), labels[static_cast<std::size_t>(number - 1)].name);
  ui::Control& label = ui::control(state.marked);
  label.setHighlighted(true);

  ui::stopAllClips();
  const std::uint64_t session = state.session;
  ui::playClipThen(arrays.pageClips[number], [session, number] { onClipEnded(session, number); });
  showCaptionBeside(label, arrays.pageChinese[number]);
}

}  // namespace

ContinuousReading& continuousReading() {
  static ContinuousReading state;
  return state;
}

std::vector<int> readingOrder(const content::Seq<std::string>& english) {
  std::vector<int> order;
  for (int n = 1; n <= english.size(); ++n) {
    if (english[n] != "$") order.push_back(n);
  }
  return order;
}

void toggleContinuousReading() {
  ContinuousReading& state = continuousReading();
  if (state.reading) return stopContinuousReading();
  if (mainControl(names::kPageTab).currentPage() > content::lastTextPage) return;
  // The exercise's catchers would cover the sentences being marked, and its question would
  // wait for a click that never comes.
  endExercise();
  state.reading = true;
  ++state.session;
  state.current = 0;
  readAfter(0);
}

void continueReading() {
  ContinuousReading& state = continuousReading();
  setPause(0);
  if (!state.reading) return;
  readAfter(state.current);
}

void stopContinuousReading() {
  ContinuousReading& state = continuousReading();
  if (!state.reading) return;
  ui::stopAllClips();
  finishReading(state);
}

void onPageClick() { stopContinuousReading(); }

void installContinuousReading() {
  ui::registerHandler("toggleContinuousReading", toggleContinuousReading);
  ui::registerHandler("continueReading", continueReading);
  ui::registerHandler("onPageClick", onPageClick);
  addPageTurnStep("stopContinuousReading", stopContinuousReading);
  addSectionChangeStep("stopContinuousReading", stopContinuousReading);
  // The window's controls and timer are new (the full-screen switch rebuilds it): an old mark or
  // pause has nothing left to act on, and the end of a clip of the old window must not start the
  // next sentence. Nor may that sentence sound on over a page that starts afresh.
  addWindowStartStep("resetContinuousReading", [] {
    ContinuousReading& state = continuousReading();
    if (state.reading) ui::stopAllClips();
    state.reading = false;
    ++state.session;
    state.current = 0;
    state.marked = {};
  });
}

}  // namespace reader
