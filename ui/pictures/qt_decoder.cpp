#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "ui/pictures/picture_decoders.h"

namespace ui::pictures {

QImage decodeWithQt(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return {};
  // The bytes are constant content that outlives the reader, so no copy is made.
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (size.isValid() && std::int64_t{size.width()} * size.height() > kMaxPixels) return {};
  return toDrawingFormat(reader.read());
}

QImage toDrawingFormat(QImage image) {
  if (image.isNull()) return {};
  const QImage::Format wanted =
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image.format() != wanted) image.convertTo(wanted);
  return image;
}

}  // namespace ui::pictures
