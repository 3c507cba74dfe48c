#pragma once

#include <cstdint>
#include <memory>
#include <span>

class QImage;

namespace ui {

// A decoded picture. Copies share one immutable image, so pictures pass freely between threads
// and controls; a default-constructed picture is null (what a failed decode gives).
class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image);  // a null QImage gives a null picture

  bool isNull() const { return !image_; }
  int width() const;
  int height() const;
  // The image for views and canvases; an empty image when null.
  const QImage& image() const;

  // True when both share the same decoded image.
  bool sameImage(const Picture& other) const { return image_ == other.image_; }

 private:
  std::shared_ptr<const QImage> image_;
};

// Decodes JPEG, PNG or the first frame of a GIF (other formats Qt reads are accepted too).
// Unreadable, truncated or absurdly large data gives a null picture.
Picture loadPicture(std::span<const std::uint8_t> bytes);

// Decodes straight to the size shown: exactly width × height. A JPEG is decoded at the smallest
// of the decoder's fast scaling factors (1/2, 1/4, 1/8) that still covers the target and then
// smoothly scaled, so a large spread shown small skips most of the decoding work. width or
// height ≤ 0 decodes at the natural size.
Picture decodeScaled(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace ui
