#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace contentgen {

struct FittedText {
  QFont font;
  int flags = 0;     // Qt alignment and wrap flags to draw with
  bool fits = false; // false: even the smallest size overflows, drawn wrapped anywhere
};

// The largest pixel size in minPixels … maxPixels at which the text, word-wrapped, fits inside
// the box. Words are never broken unless nothing else fits at the smallest size.
FittedText fitText(const QString& text, const QSizeF& box, QFont font, int maxPixels,
                   int minPixels, int alignment = Qt::AlignCenter);

// Words wrapped greedily into lines no wider than `width` at this font; empty when a single word
// is wider than that.
QStringList wrapWords(const QString& text, double width, const QFont& font);

// Lines set closer than the font's own spacing, for a long sentence in a small bubble: the largest
// size in minPixels … maxPixels at which the wrapped lines, `lineFactor` × pixel size apart, fit.
struct TightText {
  QFont font;
  QStringList lines;
  double lineStep = 0;  // pixels from one baseline to the next
  bool fits = false;
};
TightText fitTight(const QString& text, const QSizeF& box, QFont font, int maxPixels, int minPixels,
                   double lineFactor = 1.08);

}  // namespace contentgen
