#pragma once

#include <cstddef>

#include "ui/control_ref.h"

namespace ui {

// A rectangle relative to a control's top-left corner.
struct TextBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TextBox&) const = default;
};

// Where the caption's characters from UTF-8 offset `begin` up to `end` lie as the label paints
// them: its font, its alignment and its word wrap, measured by the same text layout the view
// draws with. A range that runs over a line break gives the part on its first line; an empty
// range gives a box of width 0 at that place. Offsets beyond the caption are clipped to its end.
// For TransLabel only (fatal on any other kind).
TextBox captionTextBox(ControlRef label, std::size_t begin, std::size_t end);

// How far a one-line edit box keeps its text from its left and right edges (frame, margins and
// the cursor after the last character), so that a box of text width + left + right shows that
// text whole, starting `left` pixels inside the box. Zero for a box not shown on screen.
// For EditBox only (fatal on any other kind).
struct TextInsets {
  int left = 0;
  int right = 0;
};
TextInsets editTextInsets(ControlRef editBox);

}  // namespace ui
