/*
 * Decodes whatever Qt's reader knows through BytesReader, which refuses empty or oversized input
 * first, then brings the image to RGB32, or premultiplied ARGB32 when it has an alpha channel.
 */
#include "ui/pictures/bytes_reader.h"
#include "ui/pictures/picture_decoders.h"

namespace ui::pictures {

QImage decodeWithQt(std::span<const std::uint8_t> bytes) {
  BytesReader source(bytes);
  return source.usable() ? toDrawingFormat(source.reader().read()) : QImage();
}

QImage toDrawingFormat(QImage image) {
  if (image.isNull()) return {};
  const QImage::Format wanted =
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image.format() != wanted) image.convertTo(wanted);
  return image;
}

}  // namespace ui::pictures
