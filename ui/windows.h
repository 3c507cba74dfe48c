#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"
#include "ui/control_ref.h"

namespace ui {

// Creates the window from its design with all its controls, runs its created handler and shows
// it. modal: returns only after the window has closed (a nested event loop; under test the modal
// runner double decides). parent: the window it stays above (0 = none). Returns false when the
// window is loaded already (it is brought to the front instead). A window whose close is still
// queued is closed first, so a handler can close and reload its own window; a modal window so
// reloaded takes over the loop that ran the old one and loadWindow returns at once.
bool loadWindow(WindowId window, bool modal = false, WindowId parent = 0);
bool loadWindow(std::string_view windowName, bool modal = false, WindowId parent = 0);

// Requests the close: inside a handler it happens once the handlers of the current event-loop
// level have returned (the calling handler still sees every control); outside, at once. The
// close runs the closing handler, then destroys every control, copies included (and any window
// opened with this one as parent).
void closeWindow(WindowId window);
bool isLoaded(WindowId window);

// The window's own record (title, geometry, positionMode, background).
ControlRef windowRef(WindowId window);

// The model of a control. Fatal when its window is not loaded ("未载入欲访问窗口组件所在的窗口")
// or the reference names no control of it.
Control& control(ControlRef ref);
// A design control by name (copies are found only through listControls); fatal when absent.
ControlRef controlNamed(WindowId window, std::string_view name);
Control& control(WindowId window, std::string_view name);

// The first control in window order whose tag reads as n; fatal "未找到指定标记的组件" when none.
ControlRef findControlByTag(WindowId window, int n);

// Every control of the window, in window order, whose name begins with namePrefix (bytes; empty =
// any), whose kind's Chinese name is kindName (empty = any) and whose tag reads in
// tagMin … tagMax. Copies are included at their place.
std::vector<ControlRef> listControls(WindowId window, std::string_view namePrefix = {},
                                     std::string_view kindName = {}, int tagMin = INT_MIN,
                                     int tagMax = INT_MAX);

// A new control of the same kind, window and parent with the source's properties and bindings,
// drawn directly beneath the source (and so over earlier copies of it). It lives until its
// window closes. Children of a container are not copied.
ControlRef copyControl(ControlRef source);

// Each value optional; a width or height of −1 keeps it too.
void moveControl(ControlRef ref, std::optional<int> left = std::nullopt,
                 std::optional<int> top = std::nullopt, std::optional<int> width = std::nullopt,
                 std::optional<int> height = std::nullopt);

void setFocus(ControlRef ref);
// The control follows the mouse until the button is released (call it from a mouse-down handler).
void startDrag(ControlRef ref);

// Combo boxes: −1 and empty outside 0 … count−1.
int itemValue(ControlRef combo, int index);
std::string itemText(ControlRef combo, int index);

}  // namespace ui
