/*
 * Paints reusable background pieces straight into a caller's painter, in its current coordinates:
 * a sky gradient with three hills, clouds, emoji stickers, translucent rounded panels, scattered
 * confetti and outlined titles. The functions share no state. Each one sets the pen and brush it
 * needs and leaves them changed, so a caller must set its own again afterwards.
 */
#include "tools/contentgen/scenery.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "tools/contentgen/book_style.h"
#include "tools/contentgen/emoji.h"
#include "tools/contentgen/icons.h"

namespace contentgen {

void skyAndHills(QPainter& p, const QRectF& area, const QColor& skyTop, const QColor& skyBottom,
                 double hillTop) {
  QLinearGradient sky(0, area.top(), 0, area.bottom());
  sky.setColorAt(0, skyTop);
  sky.setColorAt(1, skyBottom);
  p.fillRect(area, sky);
  p.setPen(Qt::NoPen);
  const QColor greens[] = {QColor("#b2f2bb"), QColor("#8ce99a"), QColor("#69db7c")};
  for (int i = 0; i < 3; ++i) {
    QPainterPath hill;
    // Each hill starts 22% of the remaining depth lower than the one before. With hillTop 300 and
    // a bottom at 540, the tops are 300, 352.8 and 405.6. Later, darker hills are painted over
    // earlier ones, so the nearest hill is the darkest.
    const double top = hillTop + i * (area.bottom() - hillTop) * 0.22;
    hill.moveTo(area.left(), area.bottom());
    hill.lineTo(area.left(), top + 20);
    hill.cubicTo(area.left() + area.width() * (0.25 + 0.1 * i), top - 40,
                 area.left() + area.width() * (0.55 - 0.05 * i), top + 50, area.right(), top);
    hill.lineTo(area.right(), area.bottom());
    hill.closeSubpath();
    p.setBrush(greens[i]);
    p.drawPath(hill);
  }
}

void cloud(QPainter& p, const QPointF& c, double w) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(QRectF(c.x() - w / 2, c.y() - w * 0.12, w, w * 0.3));
  p.drawEllipse(QRectF(c.x() - w * 0.3, c.y() - w * 0.28, w * 0.35, w * 0.35));
  p.drawEllipse(QRectF(c.x() - w * 0.05, c.y() - w * 0.35, w * 0.4, w * 0.4));
}

void sticker(QPainter& p, const QString& emoji, const QPointF& centre, double size) {
  // draw at device resolution so the emoji stays sharp under a scaled painter
  const double scale = p.transform().m11();
  // m11 is the painter's horizontal scale. Under scale 2 a 40-unit sticker is rendered as an
  // 80-pixel image and then drawn back into a 40-unit box, so it uses the full device resolution.
  const QImage image = renderEmoji(emoji, int(size * scale), int(size * scale));
  if (image.isNull()) return;
  const double w = image.width() / scale, h = image.height() / scale;
  p.drawImage(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), image);
}

void calmPanel(QPainter& p, const QRectF& r, const QColor& border, int alpha) {
  p.setPen(QPen(border, 3));
  p.setBrush(QColor(255, 255, 255, alpha));
  p.drawRoundedRect(r, 18, 18);
}

void confetti(QPainter& p, const QRectF& area, const QRectF& keepClear, int count, unsigned seed) {
  const QColor colours[] = {QColor("#ffa8a8"), QColor("#ffd43b"), QColor("#74c0fc"),
                            QColor("#b197fc"), QColor("#8ce99a"), QColor("#ffc078")};
  // A linear congruential generator seeded by the caller gives the same scattering for the same
  // seed on every run. Each call yields 16 bits taken above the lowest 8.
  unsigned state = seed;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xFFFF;
  };
  // Points inside keepClear are rejected and retried. Tries are capped at twenty per wanted piece,
  // so a mostly cleared area ends with fewer than count pieces instead of looping without end.
  for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
    const QPointF at(area.left() + next() % int(area.width()), area.top() + next() % int(area.height()));
    if (keepClear.contains(at)) continue;
    const QColor colour = colours[next() % 6];
    const double size = 5 + next() % 7;
    if (next() % 3 == 0) {
      drawStar(p, at, size, colour);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(at, size * 0.6, size * 0.6);
    }
    ++placed;
  }
}

void title(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
  QFont font(kTextFamily);
  font.setWeight(QFont::Black);
  font.setPixelSize(int(r.height() * 0.62));
  QPainterPath path;
  const QFontMetricsF m(font);
  const double x = r.center().x() - m.horizontalAdvance(text) / 2;
  const double y = r.center().y() + (m.ascent() - m.descent()) / 2;
  path.addText(QPointF(x, y), font, text);
  // The white stroke, 12% of the box height wide, is painted first and the fill goes over it. Only
  // the outer half of the stroke stays visible, as a halo around the letters.
  p.setPen(QPen(Qt::white, r.height() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

}  // namespace contentgen
