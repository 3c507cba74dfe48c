#pragma once

#include <cstdint>
#include <span>

#include <QBuffer>
#include <QImageReader>

namespace ui::pictures {

// A QImageReader over encoded bytes, without copying them: the bytes must outlive the reader.
class BytesReader {
 public:
  explicit BytesReader(std::span<const std::uint8_t> bytes);
  BytesReader(const BytesReader&) = delete;
  BytesReader& operator=(const BytesReader&) = delete;

  // False for empty data and for pictures whose header claims more than kMaxPixels.
  bool usable() const { return usable_; }
  QImageReader& reader() { return reader_; }

 private:
  QBuffer buffer_;
  QImageReader reader_;
  bool usable_ = false;
};

}  // namespace ui::pictures
