/*
 * Keeps the stage's objects as pure functions of the clock. Each object stores when it was born
 * and, once set off, a journey with its start time and speed, and every query recomputes phase and
 * position from the current time. phase classifies an object as resting, moving or gone, and
 * topLeft adds the path offset reached so far to the object's origin. Gone objects stay stored
 * until the next createObject or moveObject calls removeArrived, but find already hides them, so
 * every lookup treats them as removed. changes_ counts creations and journeys for changeCount.
 */
#include "ui/animation/stage.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kDefaultStepMs = 10;

// std::lround rounds halves away from zero: 2.5 becomes 3 and −2.5 becomes −3.
PixelPoint rounded(Offset at) {
  return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

}  // namespace

Stage::Stage(const Clock& clock) : clock_(clock) {}

Stage::Phase Stage::phase(const Object& object, std::int64_t now) const {
  if (!object.journey) return Phase::Resting;
  const Journey& j = *object.journey;
  // The object moves while the distance travelled is short of the path's length. Once it is
  // reached, a final journey makes the object gone, and any other journey leaves it resting at the
  // end.
  if (j.travelled(now) < j.path.length()) return Phase::Moving;
  return j.final ? Phase::Gone : Phase::Resting;
}

Offset Stage::topLeft(const Object& object, std::int64_t now) const {
  if (!object.journey) return object.origin;
  const Journey& j = *object.journey;
  // pointAt clamps at the path's end, so an object whose journey is over stays on the path's last
  // offset.
  const Offset offset = j.path.pointAt(j.travelled(now));
  return {object.origin.x + offset.x, object.origin.y + offset.y};
}

const Stage::Object* Stage::find(int id) const {
  const std::int64_t now = clock_.nowMs();
  for (const Object& object : objects_)
    if (object.id == id) return phase(object, now) == Phase::Gone ? nullptr : &object;
  return nullptr;
}

Stage::Object* Stage::find(int id) {
  // The mutable lookup reuses the const one; casting away const is valid here because this
  // overload is only called on a non-const Stage.
  return const_cast<Object*>(static_cast<const Stage*>(this)->find(id));
}

void Stage::removeArrived() {
  const std::int64_t now = clock_.nowMs();
  std::erase_if(objects_, [&](const Object& o) { return phase(o, now) == Phase::Gone; });
}

int Stage::createObject(const AnimatedPicture& look, int x, int y) {
  // Purging first keeps objects_ from holding objects whose final journeys are over.
  removeArrived();
  Object object;
  // nextId_ only increases, so ids start at 1 and are never reused, even after an object is
  // removed.
  object.id = nextId_++;
  object.look = look;
  object.bornMs = clock_.nowMs();
  object.origin = {static_cast<double>(x), static_cast<double>(y)};
  objects_.push_back(std::move(object));
  ++changes_;
  return objects_.back().id;
}

int Stage::createObject(const Picture& look, int x, int y) {
  return createObject(AnimatedPicture(look), x, y);
}

int Stage::copyObject(int id, int x, int y) {
  const Object* source = find(id);
  if (!source) return -1;
  // Only the look is copied: the copy starts its animation from its own birth time and is not
  // moving.
  return createObject(AnimatedPicture(source->look), x, y);
}

bool Stage::moveObject(int id, double rate1, double rate2, const std::vector<int>& path,
                       bool final) {
  // Written as a negation so that NaN is rejected too.
  if (!(rate1 > 0)) return false;
  std::optional<MotionPath> route = MotionPath::parse(path);
  if (!route) return false;
  removeArrived();
  Object* object = find(id);
  if (!object) return false;

  const std::int64_t now = clock_.nowMs();
  // The path is measured from the centre, but the object is placed by its top-left corner;
  // both move alike, so the offsets apply to the corner unchanged.
  object->origin = topLeft(*object, now);
  // Example: with rate1 10 and rate2 30 the object travels 10 × elapsed / 30 pixels, so 300 ms
  // covers 100 pixels.
  const double stepMs = rate2 > 0 ? rate2 : kDefaultStepMs;
  // startMs is now, so travelled starts at 0 from the new origin.
  object->journey = Journey{std::move(*route), now, rate1, stepMs, final};
  ++changes_;
  return true;
}

bool Stage::exists(int id) const { return find(id) != nullptr; }

std::optional<PixelPoint> Stage::position(int id) const {
  const Object* object = find(id);
  if (!object) return std::nullopt;
  return rounded(topLeft(*object, clock_.nowMs()));
}

bool Stage::isMoving(int id) const {
  const Object* object = find(id);
  return object && phase(*object, clock_.nowMs()) == Phase::Moving;
}

bool Stage::anyMoving() const {
  const std::int64_t now = clock_.nowMs();
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const Object& o) { return phase(o, now) == Phase::Moving; });
}

bool Stage::isAnimating() const {
  const std::int64_t now = clock_.nowMs();
  return std::any_of(objects_.begin(), objects_.end(), [&](const Object& o) {
    const Phase p = phase(o, now);
    if (p == Phase::Moving) return true;
    if (p == Phase::Gone || o.look.frameCount() < 2) return false;
    // A look with at least two frames animates forever when passes() is negative, and otherwise
    // for cycleMs × passes after birth; a 400 ms cycle with 3 passes, for example, stops at 1200
    // ms.
    return o.look.passes() < 0 || now - o.bornMs < o.look.cycleMs() * o.look.passes();
  });
}

std::vector<StageObject> Stage::objects() const {
  const std::int64_t now = clock_.nowMs();
  std::vector<StageObject> shown;
  shown.reserve(objects_.size());
  for (const Object& o : objects_) {
    if (phase(o, now) == Phase::Gone) continue;
    const PixelPoint at = rounded(topLeft(o, now));
    // Frames follow the time since birth, so setting an object off does not restart its animation.
    shown.push_back({o.id, o.look.frameAt(now - o.bornMs), at.x, at.y});
  }
  return shown;
}

}  // namespace ui
