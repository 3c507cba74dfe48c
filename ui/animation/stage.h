#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/animation/motion_path.h"
#include "ui/clock.h"
#include "ui/drawing/canvas.h"
#include "ui/drawing/pixel_point.h"
#include "ui/pictures/animated_picture.h"

namespace ui {

// What a view paints for one object, in painting order.
struct StageObject {
  int id = 0;
  Picture frame;  // the look's frame at this moment
  int x = 0;      // top-left
  int y = 0;
};

// The moving objects of a CartoonBox over its background canvas. Everything is a function of
// the clock: where an object is and which frame it shows follow from when it was created or set
// off, never from how often anyone asks. Objects are painted in creation order, over the canvas.
//
// Speed: an object moves rate1 pixels every rate2 milliseconds along its path (rate2 ≤ 0 counts
// as 10 ms). The program passes 10 and 30, about 333 pixels a second: a flower's 700-pixel arc
// takes about two seconds.
//
// final: true means this is the object's last journey, and it is removed when it arrives (the
// program's flowers fly out of the box and are never used again). With false it rests at the
// end of its path and can be moved again.
class Stage {
 public:
  explicit Stage(const Clock& clock);

  // The background: clear, writeAt, textWidth, font and background picture live here.
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  void resize(int width, int height) { canvas_.resize(width, height); }
  // Clearing the box clears only its background; moving objects go on.
  void clear() { canvas_.clear(); }
  void clear(int left, int top, int width, int height) { canvas_.clear(left, top, width, height); }
  void writeAt(int x, int y, const std::vector<std::string>& values) {
    canvas_.writeAt(x, y, values);
  }
  int textWidth(std::string_view text) const { return canvas_.textWidth(text); }

  // A new object with its top-left corner at (x, y); ids are positive and never reused.
  int createObject(const AnimatedPicture& look, int x, int y);
  int createObject(const Picture& look, int x, int y);
  // A resting copy of an object's look at (x, y); −1 when the id is unknown.
  int copyObject(int id, int x, int y);
  // Sets the object off from where it is now (a moving object changes course). False, with
  // nothing changed, for an unknown id, rate1 ≤ 0 or a malformed path.
  bool moveObject(int id, double rate1, double rate2, const std::vector<int>& path, bool final);

  bool exists(int id) const;
  // Top-left corner now; nullopt for an unknown or removed object.
  std::optional<PixelPoint> position(int id) const;
  bool isMoving(int id) const;
  bool anyMoving() const;
  // True while a repaint could show something new: an object moves or shows an animated look.
  bool isAnimating() const;
  std::vector<StageObject> objects() const;

  // Grows when objects are created, copied or set off, or the canvas changes.
  std::uint64_t changeCount() const { return changes_ + canvas_.changeCount(); }

 private:
  struct Journey {
    MotionPath path;
    std::int64_t startMs = 0;
    double pixelsPerStep = 0;
    double stepMs = 0;
    bool final = false;

    // Multiplying before dividing keeps whole-step times exact.
    double travelled(std::int64_t now) const {
      return static_cast<double>(now - startMs) * pixelsPerStep / stepMs;
    }
  };
  struct Object {
    int id = 0;
    AnimatedPicture look;
    std::int64_t bornMs = 0;
    // Top-left corner when at rest, or when the current journey began.
    Offset origin;
    std::optional<Journey> journey;
  };

  enum class Phase { Resting, Moving, Gone };
  Phase phase(const Object& object, std::int64_t now) const;
  Offset topLeft(const Object& object, std::int64_t now) const;
  const Object* find(int id) const;
  Object* find(int id);
  // Drops objects whose final journey has ended.
  void removeArrived();

  const Clock& clock_;
  Canvas canvas_;
  std::vector<Object> objects_;
  int nextId_ = 1;
  std::uint64_t changes_ = 0;
};

}  // namespace ui
