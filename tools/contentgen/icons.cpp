/*
 * Draws the book's small printed symbols with vector paths scaled to the box or radius given, so
 * one drawing serves any size. Each function saves and restores the painter, so its pen, brush and
 * antialiasing do not leak to the caller. The listen icon and both marks size themselves from the
 * box's shorter side, while the printed box follows the box's width.
 */
#include "tools/contentgen/icons.h"

#include <QPainterPath>
#include <cmath>

namespace contentgen {

void drawListenIcon(QPainter& p, const QRectF& box, const QColor& disc) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(box.width(), box.height());
  // A square of side s centred in the box, so a wide box still gets a round disc. The points below
  // are fractions of s.
  const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
  p.setPen(QPen(disc.darker(140), s * 0.05));
  p.setBrush(disc);
  p.drawEllipse(r.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03));
  // a loudspeaker with two sound waves, white on the disc
  QPainterPath speaker;
  const double x = r.left(), y = r.top();
  speaker.moveTo(x + s * 0.22, y + s * 0.40);
  speaker.lineTo(x + s * 0.34, y + s * 0.40);
  speaker.lineTo(x + s * 0.50, y + s * 0.26);
  speaker.lineTo(x + s * 0.50, y + s * 0.74);
  speaker.lineTo(x + s * 0.34, y + s * 0.60);
  speaker.lineTo(x + s * 0.22, y + s * 0.60);
  speaker.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(speaker);
  p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Both arcs are centred on the speaker's mouth. A start of −45° and a span of 90°, in Qt's
  // sixteenths of a degree, give quarter circles opening to the right.
  for (double radius : {0.12, 0.22}) {
    const QRectF arc(x + s * 0.50 - s * radius, y + s * 0.5 - s * radius, 2 * s * radius,
                     2 * s * radius);
    p.drawArc(arc, -45 * 16, 90 * 16);
  }
  p.restore();
}

static void drawPrintedBox(QPainter& p, const QRectF& box, double radiusShare) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The stroke is 7% of the width but at least 2 px, so a 20 px box gets 2 px rather than 1.4.
  // Insetting by half of it keeps the whole line inside the box.
  const double line = std::max(2.0, box.width() * 0.07);
  p.setPen(QPen(QColor(0x49, 0x50, 0x57), line));
  p.setBrush(Qt::white);
  const double radius = box.width() * radiusShare;
  p.drawRoundedRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2), radius, radius);
  p.restore();
}

void drawAnswerBox(QPainter& p, const QRectF& box) { drawPrintedBox(p, box, 0.15); }

void drawTickMark(QPainter& p, const QRectF& box, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(box.width(), box.height());
  QPainterPath tick;
  tick.moveTo(box.left() + s * 0.16, box.top() + s * 0.52);
  tick.lineTo(box.left() + s * 0.40, box.top() + s * 0.76);
  tick.lineTo(box.left() + s * 0.86, box.top() + s * 0.22);
  p.setPen(QPen(colour, s * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.restore();
}

void drawCrossMark(QPainter& p, const QRectF& box, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(box.width(), box.height());
  p.setPen(QPen(colour, s * 0.16, Qt::SolidLine, Qt::RoundCap));
  const double a = s * 0.22, b = s * 0.78;
  p.drawLine(QPointF(box.left() + a, box.top() + a), QPointF(box.left() + b, box.top() + b));
  p.drawLine(QPointF(box.left() + b, box.top() + a), QPointF(box.left() + a, box.top() + b));
  p.restore();
}

void drawStar(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points alternate between the full radius and 45% of it, 36° apart, starting straight up.
    // That gives five points.
    const double r = i % 2 ? radius * 0.45 : radius;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    i ? star.lineTo(point) : star.moveTo(point);
  }
  star.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(star);
  p.restore();
}

}  // namespace contentgen
