/*
 * Builds image files in memory for the decoder tests. encode passes an image to Qt's writer. gif
 * writes the file byte by byte: a header, a 256-entry palette whose first entries are the frames'
 * colours, an optional looping block, then for each frame a delay block, an image descriptor and
 * the LZW data that lzwPixels makes.
 */
#include "encoded_images.h"

#include <QBuffer>
#include <QPainter>

namespace testing_support {

// The image is saved through a QBuffer into a QByteArray, whose bytes are then copied into a Bytes
// vector.
Bytes encode(const QImage& image, const char* format, int quality) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return Bytes(data.begin(), data.end());
}

// For odd widths the right half gets the extra column: width 5 gives 2 left and 3 right.
QImage twoColourImage(int width, int height, QColor left, QColor right) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, width / 2, height, left);
  painter.fillRect(width / 2, 0, width - width / 2, height, right);
  return image;
}

namespace {

// Low byte first: 300 gives 44 then 1.
void put16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// LZW data that never grows the code table past 9 bits: a clear code before every 100 pixels.
Bytes lzwPixels(int count, std::uint8_t index) {
  constexpr int kClear = 256, kEnd = 257;
  Bytes packed;
  std::uint32_t bits = 0;
  int used = 0;
  // Codes are packed lowest bit first, 9 bits each, and whole bytes are flushed as they fill. The
  // first code, 256, leaves bits = 256 and used = 9, writes a 0 byte, and carries one bit forward.
  auto putCode = [&](int code) {
    bits |= static_cast<std::uint32_t>(code) << used;
    used += 9;
    while (used >= 8) {
      packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
      bits >>= 8;
      used -= 8;
    }
  };
  for (int i = 0; i < count; ++i) {
    if (i % 100 == 0) putCode(kClear);
    putCode(index);
  }
  putCode(kEnd);
  // Writes the leftover bits as a final partial byte.
  if (used > 0) packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));

  Bytes blocks{8};  // minimum code size
  // Splits the packed codes into blocks of at most 255 bytes, each preceded by its length; the 0
  // pushed after the loop ends the data.
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
    blocks.push_back(static_cast<std::uint8_t>(n));
    blocks.insert(blocks.end(), packed.begin() + static_cast<long>(at),
                  packed.begin() + static_cast<long>(at + n));
  }
  blocks.push_back(0);
  return blocks;
}

}  // namespace

Bytes gif(int width, int height, const std::vector<GifFrame>& frames, int loops) {
  Bytes out{'G', 'I', 'F', '8', '9', 'a'};
  put16(out, width);
  put16(out, height);
  out.insert(out.end(), {0xF7, 0, 0});  // global table of 256 colours
  // Palette entry i holds frame i's colour and the rest are black, so frame f can be filled with
  // index f.
  for (int i = 0; i < 256; ++i) {
    const QColor c = i < static_cast<int>(frames.size()) ? frames[static_cast<std::size_t>(i)].colour
                                                         : QColor(Qt::black);
    out.insert(out.end(), {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                           static_cast<std::uint8_t>(c.blue())});
  }
  // The looping block is written only for loops of 0 or more, with the count stored as a 16-bit
  // value.
  if (loops >= 0) {
    const char* app = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xFF, 11});
    out.insert(out.end(), app, app + 11);
    out.insert(out.end(), {3, 1});
    put16(out, loops);
    out.push_back(0);
  }
  for (std::size_t f = 0; f < frames.size(); ++f) {
    out.insert(out.end(), {0x21, 0xF9, 4, 0});
    put16(out, frames[f].delayCs);
    out.insert(out.end(), {0, 0});
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.push_back(0);
    // Every pixel of frame f uses palette index f, the entry holding that frame's colour.
    const Bytes data = lzwPixels(width * height, static_cast<std::uint8_t>(f));
    out.insert(out.end(), data.begin(), data.end());
  }
  out.push_back(0x3B);
  return out;
}

}  // namespace testing_support
