/*
 * Tests whether a point lies inside a label, with the top test offset by kTopReach.
 */
#include "reader/hotspot_hit.h"

namespace reader {

bool hitsLabel(int x, int y, const LabelBounds& label) {
  return x < label.right && x > label.left && y + kTopReach > label.top && y < label.bottom;
}

}  // namespace reader
