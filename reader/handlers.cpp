#include "content/catalogue.h"
#include "reader/continuous_reading.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_change_steps.h"
#include "reader/page_viewer.h"
#include "ui/dispatch.h"
#include "ui/windows.h"

namespace reader {

void dragCaption() {
  stopContinuousReading();
  ui::startDrag(ui::eventSource());
}

namespace {

// The page keys answer even while the page buttons are disabled, so that the end-of-book messages
// show; on the word trainer, though, they would leave it for a book page the disabled 下一页 denies.
void turnPageByKey(void (*turn)()) {
  if (mainControl(names::kPageTab).currentPage() == content::trainerPage) return;
  turn();
}

}  // namespace

void installPageViewer() {
  ui::registerHandler("showPage", showPage);
  ui::registerHandler("onHotspotClick", onHotspotClick);
  ui::registerHandler("nextPage", nextPage);
  ui::registerHandler("previousPage", previousPage);
  ui::registerHandler("chooseSection", chooseSection);
  ui::registerHandler("dragCaption", dragCaption);
  ui::registerHandler("nextPageKey", [](const ui::EventArgs&) { turnPageByKey(nextPage); });
  ui::registerHandler("previousPageKey", [](const ui::EventArgs&) { turnPageByKey(previousPage); });
  addWindowStartStep("startPageViewer", startPageViewer);
}

}  // namespace reader
