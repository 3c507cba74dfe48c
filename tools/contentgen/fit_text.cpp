/*
 * Chooses the largest whole pixel size, from the maximum down to the minimum, at which text fits a
 * box. fitText measures with Qt's word-wrapped bounding rectangle. fitTight wraps words itself and
 * stacks the lines at its own step. Both fall back to the smallest size, marked as not fitting.
 */
#include "tools/contentgen/fit_text.h"

#include <QFontMetricsF>

namespace contentgen {

namespace {

bool fitsAt(const QString& text, const QSizeF& box, const QFont& font, int flags) {
  const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box), flags, text);
  // The 0.01 tolerance lets text exactly as large as the box count as fitting despite rounding.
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
  // Nothing fit word-wrapped, so words may break anywhere at the smallest size. fits stays false.
  result.flags = alignment | Qt::TextWrapAnywhere;
  return result;
}

QStringList wrapWords(const QString& text, double width, const QFont& font) {
  const QFontMetricsF m(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    // A word wider than the line can never be placed, so the whole wrap gives up with an empty
    // list.
    if (m.horizontalAdvance(word) > width) return {};
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (m.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines << line;
      line = word;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

TightText fitTight(const QString& text, const QSizeF& box, QFont font, int maxPixels, int minPixels,
                   double lineFactor) {
  TightText result;
  for (int px = std::max(maxPixels, minPixels); px >= minPixels; --px) {
    font.setPixelSize(px);
    const QStringList lines = wrapWords(text, box.width(), font);
    const QFontMetricsF m(font);
    const double step = px * lineFactor;
    // the last line needs its ascent and descent, the others only the step
    const double height = (lines.size() - 1) * step + m.ascent() + m.descent();
    if (!lines.isEmpty() && height <= box.height() + 0.01) {
      result = {font, lines, step, true};
      return result;
    }
  }
  font.setPixelSize(minPixels);
  result.font = font;
  result.lines = wrapWords(text, box.width(), font);
  if (result.lines.isEmpty()) result.lines << text;
  result.lineStep = minPixels * lineFactor;
  return result;
}

}  // namespace contentgen
