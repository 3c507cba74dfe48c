#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control_ref.h"
#include "ui/drawing/text_value.h"
#include "ui/pictures/picture.h"

// Drawing on a DrawPanel (and on a CartoonBox's background) and the moving objects of a
// CartoonBox, by control reference. Each operation checks the kind: fatal on any other.
namespace ui {

// DrawPanel or CartoonBox: fill with the background and reset the write position to (0, 0).
void clear(ControlRef surface);
void clear(ControlRef surface, int left, int top, int width, int height);

// DrawPanel only.
void drawLine(ControlRef panel, int x1, int y1, int x2, int y2);
void drawPicture(ControlRef panel, const Picture& picture, int x, int y, int width = -1,
                 int height = -1, int mode = 1);
void setWritePosition(ControlRef panel, int x, int y);
void writeTexts(ControlRef panel, const std::vector<std::string>& values);
// Each value drawn as text at the write position, which moves on to the right.
template <typename... Values>
void write(ControlRef panel, const Values&... values) {
  writeTexts(panel, {toText(values)...});
}

// DrawPanel or CartoonBox: the same from (x, y), leaving the write position unchanged.
void writeTextsAt(ControlRef surface, int x, int y, const std::vector<std::string>& values);
template <typename... Values>
void writeAt(ControlRef surface, int x, int y, const Values&... values) {
  writeTextsAt(surface, x, y, {toText(values)...});
}
// Width in pixels of the text in the surface's current font.
int textWidth(ControlRef surface, std::string_view text);

// CartoonBox: objects with positive ids. createObject takes the look of a CartoonObject control.
int createObject(ControlRef box, ControlRef templateObject, int x, int y);
// −1 for an unknown id.
int copyObject(ControlRef box, int objectId, int x, int y);
// Sets the object off along `path` (segments of offsets from its centre: 0 dx dy a line, 1 cx cy
// ex ey a curve), rate1 pixels every rate2 ms; final = removed on arrival. False when refused.
bool moveObject(ControlRef box, int objectId, double rate1, double rate2,
                const std::vector<int>& path, bool final);

}  // namespace ui
