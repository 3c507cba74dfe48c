#pragma once

#include "ui/event.h"

// The main window's shell: its creation, the screen-mode switch and the exit button.
namespace app {

// Runs reader::runWindowStartSteps() first, then hides the loading picture and lays the window out.
void onMainWindowCreated(const ui::EventArgs& args);
// Stops the sound, unless the window closes for a screen-mode switch.
void onMainWindowClosing(const ui::EventArgs& args);
// Counts the click, picks the mode by its parity and rebuilds the main window in that mode.
void toggleFullScreen(const ui::EventArgs& args);
// Ends the process at once with code 0, whatever windows are open.
void exitProgram(const ui::EventArgs& args);

}  // namespace app
