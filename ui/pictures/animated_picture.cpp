/*
 * Decodes an image into shared, immutable frames with delays, then picks the frame for an elapsed
 * time. load() reads frames until the reader stops or the pixel budget runs out. frameAt() walks
 * the delays within one cycle and holds the last frame once the finite passes are done. Copies
 * share one frame vector.
 */
#include "ui/pictures/animated_picture.h"

#include "ui/pictures/bytes_reader.h"
#include "ui/pictures/picture_decoders.h"

namespace ui {

namespace {

// Browsers show frames that ask for 0 or 10 ms for 100 ms; the pictures were made for them.
constexpr int kShortestDelayMs = 20;
constexpr int kDelayForTooShortMs = 100;

// Returned by reference for out-of-range requests, so it lives for the whole run.
const Picture& nullPicture() {
  static const Picture none;
  return none;
}

}  // namespace

AnimatedPicture::AnimatedPicture(Picture still) {
  if (!still.isNull())
    frames_ = std::make_shared<const std::vector<Frame>>(std::vector<Frame>{{std::move(still), 0}});
}

int AnimatedPicture::width() const { return isNull() ? 0 : frames_->front().picture.width(); }

int AnimatedPicture::height() const { return isNull() ? 0 : frames_->front().picture.height(); }

const Picture& AnimatedPicture::frame(int index) const {
  if (index < 0 || index >= frameCount()) return nullPicture();
  return (*frames_)[static_cast<std::size_t>(index)].picture;
}

int AnimatedPicture::delayMs(int index) const {
  if (index < 0 || index >= frameCount()) return 0;
  return (*frames_)[static_cast<std::size_t>(index)].delayMs;
}

std::int64_t AnimatedPicture::cycleMs() const {
  std::int64_t total = 0;
  for (int i = 0; i < frameCount(); ++i) total += delayMs(i);
  return total;
}

const Picture& AnimatedPicture::frameAt(std::int64_t elapsedMs) const {
  const int count = frameCount();
  if (count == 0) return nullPicture();
  const std::int64_t cycle = cycleMs();
  // Before the start, and for an animation whose cycle has no length, the first frame shows.
  if (count == 1 || cycle <= 0 || elapsedMs <= 0) return frame(0);
  // Finite passes end at cycle × passes, and 0 passes counts as one. With three 100 ms frames and
  // 2 passes, the last frame stays from 600 ms on.
  if (passes_ >= 0 && elapsedMs >= cycle * std::max(passes_, 1)) return frame(count - 1);
  // With delays of 100, 100 and 100 and an elapsed time of 250, within goes 250 → 150 → 50 → −50,
  // so frame 2 is shown.
  std::int64_t within = elapsedMs % cycle;
  for (int i = 0; i < count; ++i) {
    within -= delayMs(i);
    if (within < 0) return frame(i);
  }
  return frame(count - 1);
}

AnimatedPicture AnimatedPicture::load(std::span<const std::uint8_t> bytes) {
  pictures::BytesReader source(bytes);
  if (!source.usable()) return {};
  QImageReader& reader = source.reader();

  std::vector<Frame> frames;
  std::int64_t pixels = 0;  // all frames are kept, so they share the size limit
  for (;;) {
    QImage image = reader.read();
    if (image.isNull()) break;
    pixels += std::int64_t{image.width()} * image.height();
    // The frame that crosses the limit is dropped, and so is every frame after it.
    if (pixels > pictures::kMaxPixels) break;
    int delay = reader.nextImageDelay();
    // A delay of 0 or 10 becomes 100.
    if (delay < kShortestDelayMs) delay = kDelayForTooShortMs;
    frames.push_back({Picture(pictures::toDrawingFormat(std::move(image))), delay});
    // Stills and formats without animation stop after one frame.
    if (!reader.supportsAnimation() || !reader.canRead()) break;
  }
  if (frames.empty()) return {};

  AnimatedPicture animation;
  // Qt reports −1 for "forever" and otherwise the repeats after the first pass.
  const int loops = reader.loopCount();
  // A loopCount of 0 gives 1 pass, and a loopCount of 2 gives 3 passes.
  animation.passes_ = loops < 0 ? -1 : loops + 1;
  // A single frame gets no delay, so cycleMs() is 0 and frameAt always shows it.
  if (frames.size() == 1) frames.front().delayMs = 0;
  animation.frames_ = std::make_shared<const std::vector<Frame>>(std::move(frames));
  return animation;
}

}  // namespace ui
