/*
 * Draws two looping animations as lists of transparent frames, each frame painted from scratch
 * from its index. The loading spinner has twelve 40 × 40 frames and the flower has eight 96 × 124
 * frames. animationFrames picks one by name, and animationNames lists the names it accepts.
 */
#include "tools/contentgen/animations.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace contentgen {

namespace {

// The image is filled with transparent so every pixel outside the drawing stays see-through in the
// frames.
QImage blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Twelve dots in a ring; the bright head moves one place per frame and the tail fades.
QList<QImage> loading() {
  const QColor colours[] = {QColor("#fa5252"), QColor("#fd7e14"), QColor("#fab005"),
                            QColor("#40c057"), QColor("#228be6"), QColor("#7950f2")};
  QList<QImage> frames;
  for (int f = 0; f < 12; ++f) {
    QImage image = blank(40, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
      // The dot with i == f is the head, and dots further back are older: f = 3, i = 1 gives age
      // 2, and f = 0, i = 1 wraps to age 11.
      const int age = (f - i + 12) % 12;  // 0 = the head
      // i = 0 sits straight above the centre, because sin(−π/2) = −1 in y-down coordinates. Each
      // step adds 30° clockwise, so the head travels clockwise.
      const double angle = i * M_PI / 6 - M_PI / 2;
      QColor c = colours[i % 6];
      // Alpha drops 28 per step of age and stops at 40: age 0 gives 255, age 7 gives 59, and age 8
      // or older gives 40.
      c.setAlpha(std::max(40, 255 - age * 28));
      p.setBrush(c);
      // The head is enlarged, and the rest shrink from 3.45 at age 1 to the floor of 2.0 (age 11
      // would give 1.95).
      const double r = age == 0 ? 4.2 : std::max(2.0, 3.6 - age * 0.15);
      p.drawEllipse(QPointF(20 + 14 * std::cos(angle), 20 + 14 * std::sin(angle)), r, r);
    }
    frames << image;
  }
  return frames;
}

// A flower on a stem that sways and opens its petals a little, eight frames per cycle.
QList<QImage> flower() {
  QList<QImage> frames;
  for (int f = 0; f < 8; ++f) {
    // One sine period spans the eight frames, so the sway (−6 to 6 px) is back at 0 when the loop
    // restarts.
    const double phase = f * 2 * M_PI / 8;
    const double sway = 6 * std::sin(phase);
    QImage image = blank(96, 124);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF head(48 + sway, 46);
    QPainterPath stem;
    stem.moveTo(48, 122);
    stem.quadTo(48 - sway * 0.5, 86, head.x(), head.y());
    p.setPen(QPen(QColor("#2f9e44"), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#51cf66"));
    p.save();
    p.translate(48 - sway * 0.3, 96);
    p.rotate(-35);
    p.drawEllipse(QRectF(0, -6, 26, 12));
    p.restore();
    // Petals grow by up to 8 % as the head sways right and shrink as it sways left.
    const double open = 1.0 + 0.08 * std::sin(phase);
    p.save();
    p.translate(head);
    p.rotate(sway * 2 + f * 5);
    for (int i = 0; i < 8; ++i) {
      p.setBrush(i % 2 ? QColor("#ff8787") : QColor("#f783ac"));
      p.drawEllipse(QRectF(-9, -40 * open, 18, 30 * open));
      p.rotate(45);
    }
    p.restore();
    p.setBrush(QColor("#ffd43b"));
    p.drawEllipse(head, 11, 11);
    p.setBrush(QColor("#f08c00"));
    p.drawEllipse(head + QPointF(-3, -3), 2.5, 2.5);
    p.drawEllipse(head + QPointF(3, 2), 2.5, 2.5);
    frames << image;
  }
  return frames;
}

}  // namespace

QStringList animationNames() { return {"loading", "flower"}; }

// An unknown name gives an empty list.
QList<QImage> animationFrames(const QString& name) {
  if (name == "loading") return loading();
  if (name == "flower") return flower();
  return {};
}

}  // namespace contentgen
