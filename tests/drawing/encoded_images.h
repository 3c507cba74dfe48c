#pragma once

#include <cstdint>
#include <vector>

#include <QColor>
#include <QImage>

// Image files made in memory for the decoder tests.
namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// format: "JPG" or "PNG" (Qt writes both; quality applies to JPEG).
Bytes encode(const QImage& image, const char* format, int quality = 95);

// Left half `left`, right half `right`: a picture whose colours survive scaling away from the
// middle.
QImage twoColourImage(int width, int height, QColor left, QColor right);

// A GIF (Qt reads GIF but does not write it). Every frame fills the whole picture with one
// palette colour; delays in hundredths of a second; loops: −1 = no looping block (play once),
// 0 = forever, n = n repeats.
struct GifFrame {
  QColor colour;
  int delayCs = 10;
};
Bytes gif(int width, int height, const std::vector<GifFrame>& frames, int loops = 0);

}  // namespace testing_support
