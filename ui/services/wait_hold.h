#pragma once

#include <cstdint>

#include "ui/control_ref.h"

// What the real clock's delay keeps back while it waits. The windows go on painting and answering
// the desktop, but the pupil's input (mouse, keys, the title bar's close button) and the program's
// own timer ticks wait: once the delay is over they are handed on in the order they came, after
// the handler that waited has returned.
namespace ui::wait_hold {

// Holds from construction to destruction; waits may nest, the outermost hands everything on.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

bool active();

// A timer's tick: delivered now, or kept until the wait is over. Ticks of one timer kept in one
// wait count once, as a timer that could not run meanwhile fires once when it can.
void tick(ControlRef timer, std::uint64_t instance);

}  // namespace ui::wait_hold
