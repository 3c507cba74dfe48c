#include "tools/contentgen/fit_text.h"

#include <QFontMetricsF>

namespace contentgen {

namespace {

bool fitsAt(const QString& text, const QSizeF& box, const QFont& font, int flags) {
  const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box), flags, text);
  return bounds.width() <= box.width() + 0.01 && bounds.height() <= box.height() + 0.01;
}

}  // namespace

FittedText fitText(const QString& text, const QSizeF& box, QFont font, int maxPixels,
                   int minPixels, int alignment) {
  FittedText result;
  result.flags = alignment | Qt::TextWordWrap;
  for (int px = std::max(maxPixels, minPixels); px >= minPixels; --px) {
    font.setPixelSize(px);
    if (fitsAt(text, box, font, result.flags)) {
      result.font = font;
      result.fits = true;
      return result;
    }
  }
  font.setPixelSize(minPixels);
  result.font = font;
  result.flags = alignment | Qt::TextWrapAnywhere;
  return result;
}

}  // namespace contentgen
