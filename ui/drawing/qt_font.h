#pragma once

#include <QFont>

#include "ui/font.h"

namespace ui {

// The Qt font for a design font. Sizes are design points at 96 dots per inch, set in pixels so
// text measures the same on every screen and in offscreen tests. The angle is not part of a
// QFont; whoever draws rotates the painter.
QFont qtFont(const FontSpec& spec);

}  // namespace ui
