/*
 * Flips the reader's caption switch from the toggle button's pressed state and relabels the button
 * to match.
 */
#include "app/translation_switch.h"

#include "reader/page_viewer_state.h"
#include "ui/dispatch.h"
#include "ui/windows.h"

namespace app {

void onToggleTranslation() {
  ui::Control& button = ui::control(ui::eventSource());
  // The caption names what the next click does.
  const char* caption = button.checked() ? "中文翻译开" : "中文翻译关";
  button.setCaption(caption);
  button.setHint(caption);
  // Pressed stores 0 (captions off), not pressed stores 1.
  reader::pageViewer().translationOn = button.checked() ? 0 : 1;
}

void registerTranslationSwitch() {
  ui::registerHandler("onToggleTranslation", [](const ui::EventArgs&) { onToggleTranslation(); });
}

}  // namespace app
