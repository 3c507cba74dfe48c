/*
 * Builds and samples motion paths. parse reads a flat integer list into straight and quadratic
 * Bézier segments chained end to start, adding up their lengths. pointAt walks the segments to
 * turn a distance travelled into an offset. Each curve is measured once, when it is built, by
 * summing 64 chord lengths into a running table. along inverts that table by binary search and
 * linear interpolation to find the curve parameter, so equal distances give nearly equal movement
 * along the curve.
 */
#include "ui/animation/motion_path.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Number of chords used to measure a curve; the arc table holds one more entry, for parameter 0.
constexpr int kArcSteps = 64;

// Quadratic Bézier point at parameter t from 0 to 1: t = 0 gives p0 and t = 1 gives p2, while p1
// pulls the curve toward itself without being reached.
Offset bezier(Offset p0, Offset p1, Offset p2, double t) {
  const double u = 1 - t;
  return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
          u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

double distanceBetween(Offset a, Offset b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

MotionPath::Segment MotionPath::straight(Offset from, Offset to) {
  Segment s;
  s.from = from;
  s.to = to;
  s.length = distanceBetween(from, to);
  return s;
}

MotionPath::Segment MotionPath::curve(Offset from, Offset control, Offset to) {
  Segment s;
  s.from = from;
  s.control = control;
  s.to = to;
  s.curved = true;
  s.arc.reserve(kArcSteps + 1);
  s.arc.push_back(0);
  Offset previous = from;
  // Entry i is the summed length of the chords up to parameter i/64, so entry 64 is the whole
  // curve's length.
  for (int i = 1; i <= kArcSteps; ++i) {
    const Offset point = bezier(from, control, to, static_cast<double>(i) / kArcSteps);
    s.arc.push_back(s.arc.back() + distanceBetween(previous, point));
    previous = point;
  }
  s.length = s.arc.back();
  return s;
}

std::optional<MotionPath> MotionPath::parse(std::span<const int> values) {
  MotionPath path;
  Offset at;
  std::size_t i = 0;
  while (i < values.size()) {
    const int kind = values[i];
    // Kind 0 takes 3 values and kind 1 takes 5. Any other kind gives 0 and rejects the whole
    // input, as does a last segment with fewer values left than it needs.
    const std::size_t needed = kind == 0 ? 3 : kind == 1 ? 5 : 0;
    if (needed == 0 || values.size() - i < needed) return std::nullopt;
    const auto value = [&](std::size_t k) { return static_cast<double>(values[i + k]); };
    // Each segment starts where the previous one ended, and the first starts at (0, 0). Example:
    // {0, 30, 40, 0, 30, 0} gives a 50-pixel line to (30, 40) and a 40-pixel line to (30, 0), for
    // a total of 90.
    Segment segment = kind == 0 ? straight(at, {value(1), value(2)})
                                : curve(at, {value(1), value(2)}, {value(3), value(4)});
    at = segment.to;
    path.length_ += segment.length;
    path.segments_.push_back(std::move(segment));
    i += needed;
  }
  // An empty list yields no segments and is rejected, so a parsed path always has at least one
  // segment.
  if (path.segments_.empty()) return std::nullopt;
  return path;
}

Offset MotionPath::along(const Segment& s, double distance) {
  // Distances beyond either end clamp to the segment's end points. Testing the end first also
  // returns the exact end for a zero-length segment, before the division below could divide by
  // zero.
  if (distance >= s.length) return s.to;
  if (distance <= 0) return s.from;
  if (!s.curved) {
    const double f = distance / s.length;
    return {s.from.x + (s.to.x - s.from.x) * f, s.from.y + (s.to.y - s.from.y) * f};
  }
  // upper_bound finds the first entry beyond distance. Since distance lies above 0 (the first
  // entry) and below length (the last entry), both next − 1 and next point inside the table.
  const auto next = std::upper_bound(s.arc.begin(), s.arc.end(), distance);
  const auto step = static_cast<double>(next - s.arc.begin() - 1);
  const double before = *(next - 1);
  const double span = *next - before;
  // Example: with entries 0, 5, 10, … and distance 7, step is 1 and t = (1 + 2/5) / 64. A step of
  // zero width, from repeated points, uses its start.
  const double t = (step + (span > 0 ? (distance - before) / span : 0)) / kArcSteps;
  return bezier(s.from, s.control, s.to, t);
}

// Subtracts each segment's length until the distance falls inside a segment. A negative distance
// lands in the first segment and clamps to its start; any distance at or past the total returns
// the last end exactly.
Offset MotionPath::pointAt(double distance) const {
  for (const Segment& segment : segments_) {
    if (distance < segment.length) return along(segment, distance);
    distance -= segment.length;
  }
  return end();
}

// Returns offset (0, 0) for a path with no segments, which parse never produces.
Offset MotionPath::end() const { return segments_.empty() ? Offset{} : segments_.back().to; }

}  // namespace ui
