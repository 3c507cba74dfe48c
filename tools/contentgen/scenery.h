#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace contentgen {

// Pieces of scenery shared by the window backgrounds, in the painter's current coordinates.
void skyAndHills(QPainter& p, const QRectF& area, const QColor& skyTop, const QColor& skyBottom,
                 double hillTop);
void cloud(QPainter& p, const QPointF& centre, double width);
void sticker(QPainter& p, const QString& emoji, const QPointF& centre, double size);
void calmPanel(QPainter& p, const QRectF& r, const QColor& border, int alpha = 215);
void confetti(QPainter& p, const QRectF& area, const QRectF& keepClear, int count, unsigned seed);
void title(QPainter& p, const QRectF& r, const QString& text, const QColor& colour);

}  // namespace contentgen
