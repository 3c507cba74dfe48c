#pragma once

namespace reader {

// A hotspot's rectangle in page-picture pixels: right = left + width, bottom = top + height.
struct LabelBounds {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// How far above a hotspot's top a click still counts: pupils aim at the printed line and often
// land just above the rectangle drawn around it.
inline constexpr int kTopReach = 10;

// Whether a click at x, y (same origin as the bounds) lands on the hotspot. Every edge is
// exclusive: a click exactly on the left, right or bottom edge is a miss; above the top it is a
// hit up to kTopReach − 1 pixels.
bool hitsLabel(int x, int y, const LabelBounds& label);

}  // namespace reader
