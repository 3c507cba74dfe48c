#pragma once

#include "ui/event.h"

// The start window: cover, description, the swinging banner and the start button.
namespace app {

// The text that swings along the banner strip.
extern const char* const kBannerText;

void onStartWindowCreated(const ui::EventArgs& args);
// Shows the loading picture and opens the main window, modal, without a parent.
void onStartLearning(const ui::EventArgs& args);
// One pixel per tick, one handler per timer; each hands over to the other at its turning point.
void scrollBannerLeft(const ui::EventArgs& args);
void scrollBannerRight(const ui::EventArgs& args);
// Closing the start window ends the program.
void onStartWindowClosing(const ui::EventArgs& args);

// The loading picture of the start window, if the start window is open.
void setLoadingPictureVisible(bool visible);

}  // namespace app
