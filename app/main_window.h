#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"

// The main window's shell: its creation, the screen-mode switch and the exit button.
namespace app {

// Steps that later parts of the program run at the very start of every main window's creation,
// before the loading picture is hidden and the window is laid out (the page viewer's start step
// comes first). They run in the order added; adding a name again replaces that step in place.
void addWindowStartStep(std::string name, std::function<void()> step);
void removeWindowStartStep(std::string_view name);
std::vector<std::string> windowStartStepNames();

void onMainWindowCreated(const ui::EventArgs& args);
// Stops the sound, unless the window closes for a screen-mode switch.
void onMainWindowClosing(const ui::EventArgs& args);
// Counts the click, picks the mode by its parity and rebuilds the main window in that mode.
void toggleFullScreen(const ui::EventArgs& args);
// Ends the process at once with code 0, whatever windows are open.
void exitProgram(const ui::EventArgs& args);

}  // namespace app
