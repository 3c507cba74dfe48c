/*
 * Wraps borrowed bytes in a QBuffer and a QImageReader without copying them. The reader is usable
 * only when the header's size fits the pixel limit.
 */
#include "ui/pictures/bytes_reader.h"

#include <QByteArray>

#include "ui/pictures/picture_decoders.h"

namespace ui::pictures {

BytesReader::BytesReader(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return;
  buffer_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())));
  buffer_.open(QIODevice::ReadOnly);
  reader_.setDevice(&buffer_);
  const QSize size = reader_.size();
  // A size the header cannot give is accepted. The product is taken in 64 bits so that large
  // dimensions cannot overflow.
  usable_ = !size.isValid() || std::int64_t{size.width()} * size.height() <= kMaxPixels;
}

}  // namespace ui::pictures
