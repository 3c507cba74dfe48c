#pragma once

#include <cstdint>

namespace ui {

class Control;

// What changed on a control, for its view to show.
enum class Prop : std::uint8_t {
  Geometry,
  Visible,
  Enabled,
  Cursor,
  Caption,
  Hint,
  Font,
  TextColour,
  BackgroundColour,
  Checked,
  Content,
  Items,
  CurrentIndex,
  Pen,
  Align,
  Progress,
  CurrentPage,
  Picture,
  PositionMode,
  Drawing,  // the canvas or the stage changed
  Highlight,
};

// The model's side of a view. The views are Qt widgets (ui/view/); the model sees only this.
class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual void refresh(const Control& control, Prop what) = 0;
  // The model control is going away; the view (deleted later) must not touch it again.
  virtual void detach() {}
  virtual void focus() {}
  virtual void beginDrag() {}
  // Draw this view directly beneath `sibling` (same parent).
  virtual void stackUnder(ControlView& sibling) { (void)sibling; }
};

}  // namespace ui
