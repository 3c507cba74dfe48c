#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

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

}  // namespace contentgen
