/*
 * Turns a FontSpec into a QFont with the installed family, a pixel size and the style flags.
 */
#include "ui/drawing/qt_font.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDesignDotsPerPoint = 96.0 / 72.0;
}

QFont qtFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(installedFamily(spec.face)));
  const int size = spec.size > 0 ? spec.size : FontSpec{}.size;
  // 9 points × 96/72 rounds to 12 pixels; a size of 0 or less takes FontSpec's default, and the
  // result is never below 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * kDesignDotsPerPoint))));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  return font;
}

}  // namespace ui
