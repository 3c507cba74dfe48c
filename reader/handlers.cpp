#include "reader/continuous_reading.h"
#include "reader/page_change_steps.h"
#include "reader/page_viewer.h"
#include "ui/dispatch.h"
#include "ui/windows.h"

namespace reader {

void dragCaption() {
  stopContinuousReading();
  ui::startDrag(ui::eventSource());
}

void installPageViewer() {
  const auto bind = [](const char* name, void (*routine)()) {
    ui::registerHandler(name, [routine](const ui::EventArgs&) { routine(); });
  };
  bind("showPage", showPage);
  bind("onHotspotClick", onHotspotClick);
  bind("nextPage", nextPage);
  bind("previousPage", previousPage);
  bind("chooseSection", chooseSection);
  bind("dragCaption", dragCaption);
  addWindowStartStep("startPageViewer", startPageViewer);
}

}  // namespace reader
