#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ui/pictures/picture.h"

namespace ui {

// An animated GIF (the loading picture, the flower sprite), decoded once into its frames.
// The frame shown is a function of the time since the animation started, so a view or a stage
// asks for the frame at the clock's time instead of running a timer per picture. A still
// picture is an animation of one frame.
class AnimatedPicture {
 public:
  AnimatedPicture() = default;
  explicit AnimatedPicture(Picture still);

  bool isNull() const { return !frames_ || frames_->empty(); }
  int width() const;
  int height() const;
  int frameCount() const { return frames_ ? static_cast<int>(frames_->size()) : 0; }
  const Picture& frame(int index) const;  // a null picture outside 0 … frameCount−1
  int delayMs(int index) const;           // 0 outside the range
  // One pass through every frame.
  std::int64_t cycleMs() const;
  // −1 = repeat forever, otherwise the number of passes; after the last pass the last frame stays.
  int passes() const { return passes_; }

  // The frame shown elapsedMs after the start (the first frame before the start).
  const Picture& frameAt(std::int64_t elapsedMs) const;

  // The GIF's frames (composed to full size, as shown) and delays; a null animation when the
  // bytes are not a readable image. Other image formats give one frame.
  static AnimatedPicture load(std::span<const std::uint8_t> bytes);

 private:
  struct Frame {
    Picture picture;
    int delayMs = 0;
  };
  std::shared_ptr<const std::vector<Frame>> frames_;
  int passes_ = -1;
};

}  // namespace ui
