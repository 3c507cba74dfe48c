/*
 * Shows the end-of-pass summaries: each summary's text is built by summary_text, shown in an OK
 * message box, and followed by the modal mistake window when the message asks for it. The window
 * fills its edit box from the shared mistake list when created and empties that list when it
 * closes, so the next pass starts counting from zero.
 */
#include "games/summary/summaries.h"

#include "games/summary/mistake_list.h"
#include "games/summary/summary_text.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "ui/windows.h"

namespace games::summary {

namespace {

constexpr const char* kMistakeWindow = "MistakeWindow";
constexpr const char* kMistakeBox = "编辑框_错误情况";

void show(const SummaryMessage& message) {
  ui::messageBox(message.text, ui::kMbOk, message.title);
  if (message.listMistakes) openMistakeWindow();
}

void onMistakeWindowCreated() {
  const ui::WindowId window = ui::eventSource().window;
  ui::control(window, kMistakeBox).setContent(mistakeLines(mistakeList().items()));
}

// Emptying the list here resets mistakeCount for every game, whichever way the window is closed.
void onMistakeWindowClosing() { mistakeList().clear(); }

}  // namespace

void showLetterSummary(int total) { show(letterSummary(total, mistakeCount())); }

void showMinuteSummary(int& right, bool plainTitle) {
  show(minuteSummary(right, mistakeCount(), plainTitle));
  // Reset only after the message and any mistake window have returned, so the summary shows the
  // count first.
  right = 0;
}

void openMistakeWindow() { ui::loadWindow(kMistakeWindow, true); }

void registerHandlers() {
  ui::registerHandler("onMistakeWindowCreated", [](const ui::EventArgs&) { onMistakeWindowCreated(); });
  ui::registerHandler("onMistakeWindowClosing", [](const ui::EventArgs&) { onMistakeWindowClosing(); });
}

}  // namespace games::summary
