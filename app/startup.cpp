#include "app/startup.h"

#include "app/shell_handlers.h"
#include "app/shell_names.h"
#include "app/translation_switch.h"
#include "content/assets.h"
#include "games/matching/matching_game.h"
#include "reader/page_viewer.h"
#include "ui/picture_bytes.h"
#include "ui/windows.h"

namespace app {

void initialiseProgram() {
  ui::setPictureSource([](std::string_view name) { return content::asset(name); });
  registerShellHandlers();
  // The page viewer's start step must be the first window-start step.
  reader::installPageViewer();
  registerTranslationSwitch();
  games::matching::installMatchingGame();
}

void openStartWindow() { ui::loadWindow(names::kStartWindow); }

}  // namespace app
