#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace contentgen {

// Small printed symbols, drawn to any box so the spreads and the 20 × 20 pictures share them.
void drawListenIcon(QPainter& p, const QRectF& box, const QColor& disc);
void drawAnswerBox(QPainter& p, const QRectF& box);
void drawTickMark(QPainter& p, const QRectF& box, const QColor& colour);
void drawCrossMark(QPainter& p, const QRectF& box, const QColor& colour);
void drawStar(QPainter& p, const QPointF& centre, double radius, const QColor& colour);

}  // namespace contentgen
