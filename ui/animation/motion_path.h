#pragma once

#include <optional>
#include <span>
#include <vector>

namespace ui {

struct Offset {
  double x = 0;
  double y = 0;
  bool operator==(const Offset&) const = default;
};

// The route of a moving object: segments (0, dx, dy) run straight to an offset, segments
// (1, cx, cy, ex, ey) curve toward the control offset and end at the end offset (a quadratic
// Bézier curve). Every offset is measured from where the object's centre was when it set off;
// each segment starts where the one before ended. Distances along curves are true arc lengths,
// so an object moves at an even speed.
class MotionPath {
 public:
  // nullopt for an empty path, an unknown segment kind or a segment cut short.
  static std::optional<MotionPath> parse(std::span<const int> values);

  double length() const { return length_; }
  // The offset reached after travelling `distance` (clamped to 0 … length); at the end it is
  // exactly the last segment's end offset.
  Offset pointAt(double distance) const;
  Offset end() const;

 private:
  struct Segment {
    Offset from, control, to;
    bool curved = false;
    double length = 0;
    // Curves: the arc length at evenly spaced parameter steps, from 0 to length.
    std::vector<double> arc;
  };
  static Segment straight(Offset from, Offset to);
  static Segment curve(Offset from, Offset control, Offset to);
  static Offset along(const Segment& segment, double distance);

  std::vector<Segment> segments_;
  double length_ = 0;
};

}  // namespace ui
