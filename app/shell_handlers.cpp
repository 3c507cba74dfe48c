/*
 * Binds each shell handler to the name the window designs use, so the dispatcher can reach it by
 * that name. The reader part gets the screen mode through a callback rather than reading
 * shellState itself.
 */
#include "app/shell_handlers.h"

#include "app/main_window.h"
#include "app/shell_state.h"
#include "app/start_window.h"
#include "app/title_scroller.h"
#include "reader/page_viewer.h"
#include "ui/dispatch.h"

namespace app {

void registerShellHandlers() {
  ui::registerHandler("onStartWindowCreated", onStartWindowCreated);
  ui::registerHandler("onStartWindowClosing", onStartWindowClosing);
  ui::registerHandler("onStartLearning", onStartLearning);
  ui::registerHandler("scrollBannerLeft", scrollBannerLeft);
  ui::registerHandler("scrollBannerRight", scrollBannerRight);
  ui::registerHandler("onMainWindowCreated", onMainWindowCreated);
  ui::registerHandler("onMainWindowClosing", onMainWindowClosing);
  ui::registerHandler("toggleFullScreen", toggleFullScreen);
  // Escape only ever leaves full screen; in the window it has nothing to undo.
  ui::registerHandler("leaveFullScreen", [](const ui::EventArgs& args) {
    if (shellState().fullScreen == 1) toggleFullScreen(args);
  });
  ui::registerHandler("scrollTitle", scrollTitle);
  ui::registerHandler("exitProgram", exitProgram);
  // The query reads shellState() on every call, so it follows each later screen-mode switch.
  reader::setFullScreenQuery([] { return shellState().fullScreen == 1; });
}

}  // namespace app
