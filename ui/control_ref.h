#pragma once

#include <cstdint>

#include "ui/kind.h"

namespace ui {

using WindowId = std::int32_t;
using ControlId = std::int32_t;

// How handlers pass controls around. Keep one instead of looking a control up by name again.
struct ControlRef {
  WindowId window = 0;
  ControlId control = 0;
  Kind kind = Kind::Window;

  bool operator==(const ControlRef&) const = default;
};

}  // namespace ui
