#pragma once

// The Qt side of window and control creation, called by the window operations only.
namespace ui {

class Control;
class Window;

// The window's top-level widget and the views of all its controls, in window order.
void createWindowViews(Window& window, Window* parentWindow);
// The view of one control created later (a copy), inside its parent's view.
void createControlView(Control& control);
void showWindowView(Window& window, bool modal);
void bringWindowToFront(Window& window);
// `top` is shown and its window area holds all of `below`'s, as placed on the screen.
bool windowCovers(const Window& top, const Window& below);
// Hides the window now and deletes its widgets once control is back in the event loop (a
// handler running inside one of them may still be on the stack). Detaches every view.
void destroyWindowViews(Window& window);

}  // namespace ui
