#pragma once

#include <cstdint>
#include <span>

#include <QImage>

// The decoders behind loadPicture and decodeScaled. Each returns a null image on failure and
// gives pixels in QImage::Format_RGB32, or Format_ARGB32_Premultiplied when the picture has
// transparency, the two formats QPainter copies fastest.
namespace ui::pictures {

// Pictures larger than this many pixels are refused rather than allocated.
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The size a JPEG of the natural size decodes to when the target is width × height: the smallest
// of the decoder's fast scaling factors (1/8, 1/4, 1/2, 1/1) whose result covers the target in
// both directions, or the natural size when the target is not positive.
Size jpegDecodeSize(Size natural, Size target);

bool looksLikeJpeg(std::span<const std::uint8_t> bytes);
bool looksLikePng(std::span<const std::uint8_t> bytes);

// target: decode no smaller than this (see jpegDecodeSize); {0, 0} = natural size.
QImage decodeJpeg(std::span<const std::uint8_t> bytes, Size target);
QImage decodePng(std::span<const std::uint8_t> bytes);
// Any format Qt reads (GIF gives its first frame).
QImage decodeWithQt(std::span<const std::uint8_t> bytes);

// Brings a decoded image to one of the two formats above.
QImage toDrawingFormat(QImage image);

}  // namespace ui::pictures
