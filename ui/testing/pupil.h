#pragma once

#include <string_view>

#include "ui/control_ref.h"

// Input as a pupil gives it: through the Qt widgets of the open windows, hit-tested like a real
// press (the topmost shown widget at that point gets it; a window behind a modal one gets
// nothing). A FatalError from a handler is thrown once Qt has returned.
namespace ui::testing {

class Pupil {
 public:
  // (x, y) in the window's client area.
  void mouseDown(WindowId window, int x, int y, int keys = 0);
  void mouseUp(WindowId window, int x, int y);
  void click(WindowId window, int x, int y, int keys = 0);
  // At a point of the control (default: its centre), through the same hit test: whatever lies on
  // top there gets it.
  void mouseDown(ControlRef control, int x = -1, int y = -1, int keys = 0);
  void click(ControlRef control, int x = -1, int y = -1, int keys = 0);
  // Moves with the left button held down after a mouseDown, or hovering without.
  void moveMouse(WindowId window, int x, int y);
  // Press at one point, move to the other, release there.
  void drag(WindowId window, int fromX, int fromY, int toX, int toY);

  // Keys go to the edit box (only if it is shown and enabled), its window in front as the pupil
  // sees it when typing; a key the window answers as a whole reaches it unless the box keeps it.
  void pressKey(ControlRef editBox, int keyCode, int keys = 0);
  // A key pressed with the window in front: it goes to the window's focused control, or to the
  // window itself when none has the focus.
  void pressKey(WindowId window, int keyCode, int keys = 0);
  // One key press per character.
  void type(ControlRef editBox, std::string_view text);
  // Picks an item from the drop-down list.
  void choose(ControlRef comboBox, int index);
  // The close button of the title bar.
  void closeFromTitleBar(WindowId window);
};

}  // namespace ui::testing
