#pragma once

namespace ui {

// A position in whole pixels, as handlers pass and read them.
struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

}  // namespace ui
