#include "reader/page_viewer.h"

#include <optional>

#include "content/catalogue.h"
#include "reader/continuous_reading.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_viewer_state.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace reader {
namespace {

void enableExerciseButtons() {
  setEnabled(names::kFind, true);
  setEnabled(names::kPractice, true);
  setEnabled(names::kFillIn, true);
}

// Selecting the tab that is shown already raises no selection change, yet the page was emptied
// before and must be loaded again, or its hotspots would index empty arrays.
void selectPage(int index) {
  ui::Control& tab = mainControl(names::kPageTab);
  if (tab.currentPage() != index) {
    tab.setCurrentPage(index);
  } else {
    ui::raiseEvent(tab.ref(), ui::Event::SelectionChanged);
  }
}

// delta: +1 for the next page, −1 for the previous one.
void turnPage(int delta) {
  PageViewerState& state = pageViewer();
  ui::stopAllClips();
  state.pageTurnSteps.run();
  state.arrays.emptyPage();
  enableExerciseButtons();
  setEnabled(names::kOrdering, true);
  if (delta > 0 && state.currentPageIndex >= content::lastSpreadPage) {
    ui::messageBox("已经最后一页了！");
  } else if (delta < 0 && state.currentPageIndex <= 0) {
    ui::messageBox("已经第一页了！");
  } else {
    state.currentPageIndex += delta;
  }
  selectPage(state.currentPageIndex);
}

}  // namespace

void startPageViewer() {
  PageViewerState& state = pageViewer();
  state.currentPageIndex = 0;
  setEnabled(names::kPreviousPage, false);
  state.translationOn = 1;
  if (mainControl(names::kPageTab).currentPage() == 0) {
    state.arrays.load(0, content::catalogue());
  }
}

void showPage() {
  PageViewerState& state = pageViewer();
  // Whatever brought another page (or this one again), the reading belonged to the page before.
  stopContinuousReading();
  ui::control(ui::findControlByTag(mainWindow(), names::kCaptionTag)).setVisible(false);
  const int k = mainControl(names::kPageTab).currentPage();
  // Pages 0–33 load their texts and clips; the word list and the trainer load nothing, and
  // gameClips copies whatever pageClips holds.
  state.arrays.load(k, content::catalogue());

  const bool wordListOrTrainer = k >= content::firstWordListPage;
  setEnabled(names::kOrdering, !wordListOrTrainer);
  setEnabled(names::kFind, !wordListOrTrainer);
  setEnabled(names::kPractice, !wordListOrTrainer);
  setEnabled(names::kFillIn, !wordListOrTrainer);
  setEnabled(names::kTranslation, !wordListOrTrainer);
  setEnabled(names::kContinuousReading, !wordListOrTrainer);
  setEnabled(names::kNextPage, k < content::lastSpreadPage);
  setEnabled(names::kPreviousPage, k != 0);
}

void nextPage() { turnPage(+1); }

void previousPage() { turnPage(-1); }

void chooseSection() {
  PageViewerState& state = pageViewer();
  state.arrays.emptyPage();
  state.sectionChangeSteps.run();
  enableExerciseButtons();
  ui::Control& selector = mainControl(names::kSectionSelector);
  const int itemData = selector.itemValue(selector.currentIndex());
  if (std::optional<int> first = content::catalogue().sectionFirstPage(itemData)) {
    selectPage(*first);
    state.currentPageIndex = *first;
  } else {
    // No section: the page stays, loaded again so that its hotspots keep working.
    selectPage(mainControl(names::kPageTab).currentPage());
  }
}

}  // namespace reader
