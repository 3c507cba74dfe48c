/*
 * Recognises PNG by its eight-byte signature and decodes it with libpng's simplified API straight
 * into a QImage's buffer. The header is read first, so empty pictures, sides beyond int range and
 * anything over kMaxPixels are refused before pixel memory is allocated.
 */
#include <png.h>

#include <QtGlobal>

#include "ui/pictures/picture_decoders.h"

namespace ui::pictures {

bool looksLikePng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

QImage decodePng(std::span<const std::uint8_t> bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  if (png.width == 0 || png.height == 0 || png.width > 0x7FFFFFFFu || png.height > 0x7FFFFFFFu ||
      std::int64_t{png.width} * png.height > kMaxPixels) {
    png_image_free(&png);
    return {};
  }
  const bool transparent = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Asks libpng for native-endian 0xAARRGGBB words, the in-memory layout of Format_ARGB32,
  // whatever the file stores.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
  if (image.isNull()) {
    png_image_free(&png);
    return {};
  }
  // The stride counts components, which are bytes for 8-bit output.
  if (!png_image_finish_read(&png, nullptr, image.bits(),
                             static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  // The alpha flag saved from the header picks the drawing format.
  return image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied
                                           : QImage::Format_RGB32);
}

}  // namespace ui::pictures
