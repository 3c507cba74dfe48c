/*
 * Parses a cast of characters from text and paints each one into a transparent image, either as a
 * head-and-shoulders bust or as a standing figure. parseCast turns each `id | name | key=value …`
 * line into a Look, reports every problem on that line, and keeps only looks without problems.
 * drawCharacter scales the painter so that the drawing code works in unit coordinates, and a
 * figure reuses the bust's head box scaled into its top. Parts are painted back to front, so later
 * ones cover earlier ones. castSheet lays the cast out in a grid for checking.
 */
#include "tools/contentgen/characters.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <set>

#include "tools/contentgen/book_style.h"

namespace contentgen {

namespace {

// These are the values parseCast accepts for each word key. The drawing code compares against
// literals, so an accepted value with no branch of its own falls through to the default look.
const std::set<QString> kKinds{"boy", "girl", "woman", "man", "puppy"};
const std::set<QString> kHair{"short", "spiky", "crew", "curly", "bob", "long",
                              "pigtails", "ponytail", "buns", "bun", "puffs", "wavy"};
const std::set<QString> kGlasses{"none", "round", "big", "square"};
const std::set<QString> kHats{"none", "cap", "sunhat"};
const std::set<QString> kHeights{"short", "normal", "tall"};
const std::set<QString> kBuilds{"thin", "normal", "strong"};

const QColor kLine("#3b2f2f");  // the outline of every part: what keeps a small face readable

QPen outline(double width) { return QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// ---- the head, in a unit box whose face fills its middle (the bust's own box) ----------------

const QRectF kHead(0.26, 0.17, 0.48, 0.50);

// Maps fractions of the head box to unit coordinates, so at(0.5, 0.5) = (0.26 + 0.24, 0.17 + 0.25)
// = (0.50, 0.42). Fractions outside 0–1 reach past the head, as the pigtails do.
QPointF at(double fx, double fy) { return {kHead.left() + fx * kHead.width(), kHead.top() + fy * kHead.height()}; }

QPainterPath ellipse(const QPointF& c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

// The hair over the top of the head, down to a fringe that runs from `left` to `right` (fractions
// of the head's height at its two sides) in `tufts` points, so that hair does not read as a cap.
QPainterPath hairCap(double left, double right, double grow = 0.035, int tufts = 4) {
  QPainterPath cap;
  // The head ellipse is grown on the top and sides but less at the bottom, so the hair stands just
  // proud of the face.
  cap.addEllipse(kHead.adjusted(-grow, -grow, grow, grow * 0.4));
  QPainterPath above;
  // The clip polygon starts far outside the unit box. It runs across the top and down the right
  // side to the fringe, zigzags right to left, and closes up the left side.
  above.moveTo(-1, -1);
  above.lineTo(2, -1);
  above.lineTo(2, at(0, right).y());
  const int steps = 2 * tufts;
  // With tufts = 4 there are 9 fringe points from x = at(1.05) to at(−0.05). The 4 odd ones sit
  // 0.10 lower, and these form the tufts.
  for (int i = steps; i >= 0; --i) {
    const double f = double(i) / steps;
    const double y = left + (right - left) * f + (i % 2 ? 0.10 : 0.0);
    above.lineTo(at(-0.05 + 1.1 * f, y));
  }
  above.lineTo(-1, at(0, left).y());
  above.closeSubpath();
  return cap.intersected(above);
}

// Strands beside the face, down to `to` of the head's height.
QPainterPath sideLocks(double to, double width = 0.07) {
  QPainterPath locks;
  // Each lock starts at 25 % of the head's height and hangs 0.03 outside its side of the face;
  // width is in unit coordinates, not head fractions.
  locks.addRoundedRect(QRectF(kHead.left() - 0.03, at(0, 0.25).y(), width, at(0, to).y() - at(0, 0.25).y()), 0.03, 0.03);
  locks.addRoundedRect(QRectF(kHead.right() + 0.03 - width, at(0, 0.25).y(), width, at(0, to).y() - at(0, 0.25).y()), 0.03, 0.03);
  return locks;
}

// Hair that hangs behind the head (drawn before the face).
QPainterPath backHair(const Look& look) {
  QPainterPath back;
  const QString& s = look.hair;
  if (s == "long") {
    back.addRoundedRect(QRectF(kHead.left() - 0.07, kHead.top() - 0.02, kHead.width() + 0.14, 0.78), 0.14, 0.14);
  } else if (s == "wavy") {
    back.addRoundedRect(QRectF(kHead.left() - 0.08, kHead.top() - 0.02, kHead.width() + 0.16, 0.62), 0.16, 0.16);
    for (double y = 0.30; y < 0.62; y += 0.1) {
      back.addEllipse(QPointF(kHead.left() - 0.07, kHead.top() + y), 0.05, 0.05);
      back.addEllipse(QPointF(kHead.right() + 0.07, kHead.top() + y), 0.05, 0.05);
    }
  } else if (s == "bob") {
    back.addRoundedRect(QRectF(kHead.left() - 0.05, kHead.top() - 0.03, kHead.width() + 0.10, kHead.height() * 0.80), 0.12, 0.12);
  } else if (s == "pigtails") {
    back.addEllipse(at(-0.08, 0.52), 0.075, 0.13);
    back.addEllipse(at(1.08, 0.52), 0.075, 0.13);
  } else if (s == "ponytail") {
    QPainterPath tail;
    tail.moveTo(at(0.85, 0.12));
    tail.cubicTo(at(1.35, 0.05), at(1.35, 0.65), at(1.18, 0.85));
    tail.cubicTo(at(1.12, 0.55), at(1.05, 0.35), at(0.85, 0.30));
    tail.closeSubpath();
    back.addPath(tail);
  } else if (s == "buns") {
    back.addEllipse(at(0.12, 0.02), 0.085, 0.085);
    back.addEllipse(at(0.88, 0.02), 0.085, 0.085);
  } else if (s == "bun") {
    back.addEllipse(at(0.5, -0.10), 0.10, 0.085);
  } else if (s == "puffs") {
    back.addEllipse(at(0.02, 0.08), 0.12, 0.12);
    back.addEllipse(at(0.98, 0.08), 0.12, 0.12);
  }
  // simplified() merges overlapping pieces (the wavy rectangle and its curls, for example) so the
  // outline pen traces only their joint edge. Styles without a branch here return an empty path.
  return back.simplified();
}

// Hair over the forehead (drawn after the face).
QPainterPath frontHair(const Look& look) {
  const QString& s = look.hair;
  QPainterPath front;
  if (s == "short") {
    front = hairCap(0.40, 0.30);
    front.addPath(sideLocks(0.50, 0.05));
  } else if (s == "spiky") {
    front = hairCap(0.34, 0.34);
    front.addPath(sideLocks(0.48, 0.05));
    for (int i = 0; i < 5; ++i) {
      const double fx = 0.12 + i * 0.19;
      QPainterPath spike;
      const QPointF base = at(fx, 0.06 + std::abs(fx - 0.5) * 0.3);
      spike.moveTo(base + QPointF(-0.06, 0.04));
      spike.lineTo(base + QPointF((fx - 0.5) * 0.08, -0.10));
      spike.lineTo(base + QPointF(0.06, 0.04));
      spike.closeSubpath();
      front.addPath(spike);
    }
  } else if (s == "crew") {
    front = hairCap(0.24, 0.24, 0.018);
    front.addPath(sideLocks(0.45, 0.04));
  } else if (s == "curly") {
    front = hairCap(0.30, 0.30, 0.03);
    // Seven curls sit on a half-ellipse from left (a = π) to right (a = 0), topping out at
    // kHead.top().
    for (int i = 0; i <= 6; ++i) {
      const double a = M_PI * (1.0 - i / 6.0);
      front.addEllipse(QPointF(0.5 + std::cos(a) * 0.25, kHead.top() + 0.13 - std::sin(a) * 0.13), 0.065, 0.065);
    }
  } else if (s == "bob") {
    front = hairCap(0.30, 0.30, 0.035, 6);
  } else if (s == "long" || s == "wavy") {
    front = hairCap(0.36, 0.30);
    front.addPath(sideLocks(0.85, 0.075));
  } else if (s == "pigtails" || s == "buns" || s == "bun" || s == "puffs") {
    front = hairCap(0.30, 0.30);
  } else if (s == "ponytail") {
    front = hairCap(0.28, 0.36);
  }
  // Merging the cap with spikes or locks removes the outline strokes where they overlap. An
  // unmatched style draws no front hair.
  return front.simplified();
}

void drawFace(QPainter& p, const Look& look) {
  p.setPen(outline(0.022));
  p.setBrush(look.skin);
  // The ears go first so the head ellipse covers their inner halves.
  p.drawEllipse(at(-0.02, 0.56), 0.045, 0.06);  // ears
  p.drawEllipse(at(1.02, 0.56), 0.045, 0.06);
  p.drawEllipse(kHead);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 128, 128, 90));  // cheeks
  p.drawEllipse(at(0.2, 0.70), 0.045, 0.03);
  p.drawEllipse(at(0.8, 0.70), 0.045, 0.03);
  p.setBrush(kLine);  // eyes, big enough to stay two dots in a small icon
  p.drawEllipse(at(0.32, 0.55), 0.032, 0.038);
  p.drawEllipse(at(0.68, 0.55), 0.032, 0.038);
  p.setBrush(Qt::white);
  p.drawEllipse(at(0.34, 0.52), 0.011, 0.011);
  p.drawEllipse(at(0.70, 0.52), 0.011, 0.011);
  p.setPen(QPen(QColor("#9c3b3b"), 0.022, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF mouth = at(0.5, 0.76);
  // Qt angles are in sixteenths of a degree: the span of 200° to 340° passes through 270°, the
  // bottom of the ellipse, which makes a smile.
  p.drawArc(QRectF(mouth.x() - 0.06, mouth.y() - 0.045, 0.12, 0.07), 200 * 16, 140 * 16);
}

void drawGlasses(QPainter& p, const Look& look) {
  if (look.glasses == "none") return;
  const bool big = look.glasses == "big";
  const double r = big ? 0.085 : 0.068;
  p.setPen(outline(big ? 0.032 : 0.024));
  p.setBrush(QColor(255, 255, 255, 60));
  // The lenses are centred on the same points as the eyes in drawFace.
  const QPointF l = at(0.32, 0.55), rr = at(0.68, 0.55);
  if (look.glasses == "square") {
    p.drawRoundedRect(QRectF(l.x() - r * 1.15, l.y() - r * 0.85, r * 2.3, r * 1.7), 0.02, 0.02);
    p.drawRoundedRect(QRectF(rr.x() - r * 1.15, rr.y() - r * 0.85, r * 2.3, r * 1.7), 0.02, 0.02);
  } else {
    p.drawEllipse(l, r, r);
    p.drawEllipse(rr, r, r);
  }
  // The bridge joins the inner edges of the two lenses, whose half-width is r × 1.15 for square
  // lenses and r for round ones.
  p.drawLine(l + QPointF(r * (look.glasses == "square" ? 1.15 : 1.0), 0), rr - QPointF(r * (look.glasses == "square" ? 1.15 : 1.0), 0));
  // The arms run from just outside each lens to the ear tops.
  p.drawLine(l - QPointF(r * 1.1, 0), at(-0.02, 0.50));
  p.drawLine(rr + QPointF(r * 1.1, 0), at(1.02, 0.50));
}

void drawHat(QPainter& p, const Look& look) {
  if (look.hat == "none") return;
  p.setPen(outline(0.022));
  p.setBrush(look.hatColour);
  // Any value besides "none" and "cap" draws the sun hat.
  if (look.hat == "cap") {
    QPainterPath dome;
    // The dome is a slightly widened head ellipse clipped to the part above 28 % of the head's
    // height. The peak then extends 0.30 to the right from the middle of the head.
    dome.addEllipse(kHead.adjusted(-0.03, -0.05, 0.03, 0.0));
    QPainterPath top;
    top.addRect(QRectF(0, 0, 1, at(0, 0.28).y()));
    p.drawPath(dome.intersected(top));
    p.drawRoundedRect(QRectF(at(0.45, 0.22).x(), at(0, 0.22).y(), 0.30, 0.05), 0.025, 0.025);  // peak
  } else {
    // a sun hat: a wide brim and a round crown with a band
    p.drawEllipse(QRectF(kHead.left() - 0.12, at(0, 0.20).y(), kHead.width() + 0.24, 0.09));
    QPainterPath crown;
    crown.addEllipse(kHead.adjusted(0.04, -0.07, -0.04, 0));
    QPainterPath top;
    top.addRect(QRectF(0, 0, 1, at(0, 0.26).y()));
    p.drawPath(crown.intersected(top));
    p.setPen(Qt::NoPen);
    p.setBrush(look.hatColour.darker(150));
    p.drawRect(QRectF(kHead.left() + 0.05, at(0, 0.16).y(), kHead.width() - 0.10, 0.035));
  }
}

// Hair that hangs down is drawn first, behind the neck and shoulders.
void drawBackHair(QPainter& p, const Look& look) {
  p.setPen(outline(0.022));
  p.setBrush(look.hairColour);
  p.drawPath(backHair(look));
}

// Front hair goes over the face, glasses over the fringe, and the hat last over the top of the
// hair.
void drawHead(QPainter& p, const Look& look) {
  drawFace(p, look);
  p.setPen(outline(0.018));
  p.setBrush(look.hairColour);
  p.drawPath(frontHair(look));
  drawGlasses(p, look);
  drawHat(p, look);
}

// The puppy's head: floppy ears and a patch in `hairColour`, the fur in `skin`.
void drawPuppyHead(QPainter& p, const Look& look) {
  p.setPen(outline(0.022));
  p.setBrush(look.hairColour);
  p.save();
  // Each ear is rotated about its attachment point and offset 0.08 down so it hangs. The ears are
  // drawn before the head, which then covers their tops.
  p.translate(at(0.02, 0.35));
  p.rotate(18);
  p.drawEllipse(QPointF(0, 0.08), 0.075, 0.16);
  p.restore();
  p.save();
  p.translate(at(0.98, 0.35));
  p.rotate(-18);
  p.drawEllipse(QPointF(0, 0.08), 0.075, 0.16);
  p.restore();
  p.setBrush(look.skin);
  p.drawEllipse(kHead.adjusted(0.02, 0.02, -0.02, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(look.hairColour);
  p.drawEllipse(at(0.68, 0.47), 0.085, 0.075);
  p.setBrush(QColor("#fff8e7"));
  p.drawEllipse(at(0.5, 0.78), 0.13, 0.09);  // muzzle
  p.setBrush(kLine);
  p.drawEllipse(at(0.32, 0.48), 0.03, 0.036);
  p.drawEllipse(at(0.68, 0.48), 0.03, 0.036);
  p.drawEllipse(at(0.5, 0.70), 0.045, 0.032);  // nose
  p.setBrush(QColor("#e57373"));
  p.drawEllipse(at(0.5, 0.88), 0.03, 0.035);  // tongue
}

// Head and shoulders in a unit square.
void paintBust(QPainter& p, const Look& look) {
  // The puppy ignores hair, build, glasses and hat, and uses shirt for its collar.
  if (look.kind == "puppy") {
    p.setPen(outline(0.022));
    p.setBrush(look.skin);
    p.drawRoundedRect(QRectF(0.22, 0.66, 0.56, 0.5), 0.2, 0.2);
    p.setBrush(look.shirt);  // the collar
    p.drawRoundedRect(QRectF(0.30, 0.64, 0.40, 0.07), 0.03, 0.03);
    drawPuppyHead(p, look);
    return;
  }
  // Shoulder width is 0.86 for strong, 0.64 for thin, and 0.76 for any other build.
  const double width = look.build == "strong" ? 0.86 : look.build == "thin" ? 0.64 : 0.76;
  drawBackHair(p, look);
  p.setPen(outline(0.022));
  p.setBrush(look.skin);
  p.drawRect(QRectF(0.44, 0.60, 0.12, 0.12));  // neck
  p.setBrush(look.shirt);
  // The body runs from 0.70 to 1.20, past the bottom of the unit square, so the image edge cuts it
  // off as a bust.
  p.drawRoundedRect(QRectF(0.5 - width / 2, 0.70, width, 0.5), 0.18, 0.18);
  p.setBrush(look.skin);
  // The lower half of a skin-coloured ellipse is painted over the top of the shirt to form the
  // neckline.
  p.drawChord(QRectF(0.42, 0.64, 0.16, 0.12), 180 * 16, 180 * 16);  // the neckline
  drawHead(p, look);
}

// A puppy and a tall character fill the full image height; short gives 0.80 and any other height
// gives 0.90.
double heightFactor(const Look& look) {
  if (look.kind == "puppy") return 1.0;
  if (look.height == "tall") return 1.0;
  if (look.height == "short") return 0.80;
  return 0.90;
}

// A standing figure in a box 1 high and kFigureWidth wide, with a child's big head: a figure
// 50 design pixels high still shows a face, hair and glasses a pupil can tell apart.
constexpr double kFigureWidth = 0.74;
// The bust's head box is drawn at 0.78 of the figure height, so the head takes up most of the top
// half.
constexpr double kHeadScale = 0.78;
constexpr double kHalfFigureCut = 0.79;  // just below the hands

void paintFigure(QPainter& p, const Look& look) {
  const double cx = kFigureWidth / 2;
  if (look.kind == "puppy") {
    // sitting, seen from the front: body, front legs, tail, and the bust's head on top
    p.setPen(outline(0.018));
    p.setBrush(look.skin);
    p.drawEllipse(QPointF(cx + 0.17, 0.80), 0.06, 0.03);  // tail
    p.drawEllipse(QRectF(cx - 0.20, 0.45, 0.40, 0.52));
    p.drawRoundedRect(QRectF(cx - 0.13, 0.70, 0.09, 0.29), 0.04, 0.04);
    p.drawRoundedRect(QRectF(cx + 0.04, 0.70, 0.09, 0.29), 0.04, 0.04);
    p.setBrush(look.shirt);
    p.drawRoundedRect(QRectF(cx - 0.15, 0.44, 0.30, 0.045), 0.02, 0.02);
    p.save();
    // The head's unit box is scaled by 0.66 and shifted left by half of that (0.33), which centres
    // it on cx.
    p.translate(cx - 0.33, -0.05);
    p.scale(0.66, 0.66);
    drawPuppyHead(p, look);
    p.restore();
    return;
  }
  const double torso = look.build == "strong" ? 0.34 : look.build == "thin" ? 0.22 : 0.28;
  const double top = 0.47, waist = 0.75;
  const bool dress = look.dress;
  // The translation centres the scaled unit box on cx and lifts it by 0.0234. The bust's neck at
  // 0.60 therefore lands at about 0.444, just above the shoulders at 0.47.
  auto inHeadBox = [&](auto draw) {  // the bust's head box, so hair, glasses and hats look the same at every size
    p.save();
    p.translate(cx - kHeadScale / 2, -0.03 * kHeadScale);
    p.scale(kHeadScale, kHeadScale);
    draw();
    p.restore();
  };
  // The back hair comes first so that the legs, arms and body cover it.
  inHeadBox([&] { drawBackHair(p, look); });
  p.setPen(outline(0.012));
  // legs and shoes
  const double legW = torso * 0.36;
  for (double side : {-1.0, 1.0}) {
    const double x = cx + side * torso * 0.22 - legW / 2;
    // Under a dress the legs are bare, so they take the skin colour.
    p.setBrush(dress ? look.skin : look.legs);
    p.drawRect(QRectF(x, waist - 0.02, legW, 0.95 - waist));
    p.setBrush(look.shoes);
    // Each shoe is 0.03 wider than its leg, and the left one is shifted 0.03 left, so both toes
    // point outward.
    p.drawRoundedRect(QRectF(x - (side < 0 ? 0.03 : 0.0), 0.935, legW + 0.03, 0.06), 0.03, 0.03);
  }
  // Only girls who are not in a dress get a skirt, which is a trapezoid in the legs colour from
  // just above the waist to 0.86.
  if (!dress && look.kind == "girl") {
    // a skirt over the legs
    QPainterPath skirt;
    skirt.moveTo(cx - torso / 2, waist - 0.04);
    skirt.lineTo(cx + torso / 2, waist - 0.04);
    skirt.lineTo(cx + torso / 2 + 0.05, 0.86);
    skirt.lineTo(cx - torso / 2 - 0.05, 0.86);
    skirt.closeSubpath();
    p.setBrush(look.legs);
    p.drawPath(skirt);
  }
  // arms, then the body over their tops
  for (double side : {-1.0, 1.0}) {
    p.save();
    p.translate(cx + side * (torso / 2 - 0.01), top + 0.03);
    // Qt rotates clockwise in y-down coordinates, so each arm tilts 14° outward from its shoulder.
    // The hand sits just past the 0.19 sleeve.
    p.rotate(side * -14);
    p.setBrush(look.shirt);
    p.drawRoundedRect(QRectF(-0.035, 0, 0.07, 0.19), 0.035, 0.035);
    p.setBrush(look.skin);
    p.drawEllipse(QPointF(0, 0.21), 0.04, 0.04);
    p.restore();
  }
  p.setBrush(look.shirt);
  if (dress) {
    QPainterPath body;
    body.moveTo(cx - torso / 2, top + 0.03);
    body.quadTo(cx, top - 0.02, cx + torso / 2, top + 0.03);
    body.lineTo(cx + torso / 2 + 0.07, 0.86);
    body.lineTo(cx - torso / 2 - 0.07, 0.86);
    body.closeSubpath();
    p.drawPath(body);
  } else {
    p.drawRoundedRect(QRectF(cx - torso / 2, top, torso, waist - top), 0.06, 0.06);
  }
  // The neck and head are painted after the body, so they sit over the top of the shirt.
  inHeadBox([&] {
    p.setPen(outline(0.022));
    p.setBrush(look.skin);
    p.drawRect(QRectF(0.44, 0.60, 0.12, 0.14));  // neck
    drawHead(p, look);
  });
}

bool isColour(const QString& value) {
  // Only '#' followed by exactly six hex digits passes, so colour names and short forms are
  // rejected.
  static const QRegularExpression hex("^#[0-9a-fA-F]{6}$");
  return hex.match(value).hasMatch();
}

}  // namespace

// For example, "char:anna" gives "anna", and text without the prefix gives an empty string.
QString characterId(const QString& what) { return what.startsWith("char:") ? what.mid(5) : QString(); }

Cast parseCast(const QString& text, QStringList& problems) {
  Cast cast;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    // The messages number lines from 1.
    const QString where = QStringLiteral("characters.txt:%1: ").arg(i + 1);
    const QStringList fields = line.split('|');
    if (fields.size() != 3) {
      problems << where + "expected <id> | <name> | <key=value …>";
      continue;
    }
    Look look;
    look.id = fields[0].trimmed();
    look.name = fields[1].trimmed();
    // A name containing '|' fails the three-field split above, and an id with digits or capitals
    // fails here.
    if (!QRegularExpression("^[a-z][a-z_]*$").match(look.id).hasMatch() || look.name.isEmpty()) {
      problems << where + "the id is lower-case letters and _, and a name follows it";
      continue;
    }
    // This checks only looks already stored. If an earlier line for the same id was rejected, this
    // line is taken as the first.
    if (cast.count(look.id)) {
      problems << where + "second line for " + look.id;
      continue;
    }
    std::map<QString, QString> values;
    bool ok = true;
    for (const QString& pair : fields[2].split(' ', Qt::SkipEmptyParts)) {
      const qsizetype eq = pair.indexOf('=');
      // A pair with no '=' or with an empty key is reported. A key given twice keeps its last
      // value without any message.
      if (eq <= 0) {
        problems << where + "expected key=value, found " + pair;
        ok = false;
        continue;
      }
      values[pair.left(eq)] = pair.mid(eq + 1);
    }
    // A missing key gives the fallback unchecked. A found key is erased from values, so whatever
    // is left at the end counts as unknown. A bad value is still returned, but clearing ok keeps
    // the look out of the cast.
    auto word = [&](const char* key, const std::set<QString>& allowed, QString fallback) {
      auto it = values.find(key);
      if (it == values.end()) return fallback;
      const QString v = it->second;
      values.erase(it);
      if (!allowed.count(v)) {
        problems << where + QStringLiteral("%1=%2 is not one of the known values").arg(key, v);
        ok = false;
      }
      return v;
    };
    // Unlike word, the fallback also goes through isColour before QColor parses it.
    auto colour = [&](const char* key, const char* fallback) {
      auto it = values.find(key);
      const QString v = it == values.end() ? QString(fallback) : it->second;
      if (it != values.end()) values.erase(it);
      if (!isColour(v)) {
        problems << where + QStringLiteral("%1=%2 is not a #rrggbb colour").arg(key, v);
        ok = false;
      }
      return QColor(v);
    };
    // Although "boy" is used as the fallback below, a line without kind= is still rejected.
    if (!values.count("kind")) {
      problems << where + "kind= is missing";
      ok = false;
    }
    look.kind = word("kind", kKinds, "boy");
    look.skin = colour("skin", "#f1c9a5");
    look.hair = word("hair", kHair, "short");
    look.hairColour = colour("hair-colour", "#3b2a20");
    look.shirt = colour("shirt", "#4dabf7");
    look.legs = colour("legs", "#34495e");
    look.dress = word("dress", {"yes", "no"}, "no") == "yes";
    look.shoes = colour("shoes", "#5d4037");
    look.glasses = word("glasses", kGlasses, "none");
    look.hat = word("hat", kHats, "none");
    look.hatColour = colour("hat-colour", "#1565c0");
    look.height = word("height", kHeights, "normal");
    look.build = word("build", kBuilds, "normal");
    for (const auto& [key, value] : values) {
      problems << where + "unknown key " + key;
      ok = false;
    }
    // Every problem on the line is reported before this point, and the look is stored only if none
    // occurred.
    if (ok) cast[look.id] = look;
  }
  return cast;
}

QImage drawCharacter(const Look& look, int height, Pose pose) {
  // A height of zero or less gives a null image.
  if (height <= 0) return {};
  // a half figure is a whole one cut at the hips
  const double figure = pose == Pose::Bust         ? height
                        : pose == Pose::HalfFigure ? height / kHalfFigureCut
                                                   : height * heightFactor(look);
  const int width = pose == Pose::Bust ? height : int(std::ceil(figure * kFigureWidth));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (pose == Pose::Bust) {
    p.scale(height, height);
    paintBust(p, look);
  } else {
    // Shorter figures are shifted down so that their feet stay on the bottom edge. With height 300
    // and short, figure = 240, the shift is 60, and the width is ceil(177.6) = 178.
    if (pose == Pose::Figure) p.translate(0, height - figure);
    p.scale(figure, figure);
    paintFigure(p, look);
  }
  return image;
}

QImage castSheet(const Cast& cast) {
  const int cell = 330, figure = 300, icon = 74, columns = 6;
  // Rows round up, so 13 characters in 6 columns need 3 rows of 420 pixels each.
  const int rows = int((cast.size() + columns - 1) / columns);
  QImage sheet(columns * cell, rows * (figure + 120), QImage::Format_RGB32);
  sheet.fill(QColor("#fffaf0"));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(kTextFamily);
  font.setPixelSize(26);
  font.setWeight(QFont::Bold);
  p.setFont(font);
  int i = 0;
  for (const auto& [id, look] : cast) {
    const int x = (i % columns) * cell, y = (i / columns) * (figure + 120);
    const QImage whole = drawCharacter(look, figure, Pose::Figure);
    p.drawImage(x + 10, y + 10, whole);
    // the speaker icon at the size a page prints it, beside the figure
    const QImage small = drawCharacter(look, icon, Pose::Bust);
    p.drawImage(x + cell - icon - 14, y + 20, small);
    p.setPen(kInk);
    // The name is centred under the figure, across the figure's own width.
    p.drawText(QRectF(x + 10, y + figure + 16, whole.width(), 40), Qt::AlignCenter, look.name);
    ++i;
  }
  return sheet;
}

}  // namespace contentgen
