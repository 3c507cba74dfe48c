/*
 * Paints the illustrated scenes of a spread. parseScenes keeps the scene and item lines of one
 * page. paintScene clips to a rounded frame, draws the room backdrop, then draws the items in file
 * order, each over the earlier ones. Scene rectangles and item positions are scaled by kScaleX and
 * kScaleY into spread pixels, while backdrops use fractions of the frame. Each item is tried as a
 * fixture, then a cast character, clip art from the PNG cache, or an emoji. One that cannot be
 * drawn adds a warning and is skipped.
 */
#include "tools/contentgen/scene.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>

#include "tools/contentgen/book_style.h"
#include "tools/contentgen/emoji.h"

namespace contentgen {

namespace {

QRectF toSpread(const QRectF& r) {
  return {r.x() * kScaleX, r.y() * kScaleY, r.width() * kScaleX, r.height() * kScaleY};
}

// Scene-relative fractions → spread pixels.
struct Frame {
  QRectF r;
  // Example: a frame at (100, 50) sized 400 × 200 maps at(0.5, 0.25, 0.1, 0.1) to a 40 × 20
  // rectangle at (300, 100).
  QRectF at(double x, double y, double w, double h) const {
    return {r.x() + x * r.width(), r.y() + y * r.height(), w * r.width(), h * r.height()};
  }
};

void window(QPainter& p, const QRectF& w) {
  p.setPen(QPen(QColor("#8d6e63"), 5));
  p.setBrush(QColor("#bde0fe"));
  p.drawRect(w);
  p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom()));
  p.drawLine(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y()));
}

void door(QPainter& p, const QRectF& d) {
  p.setPen(QPen(QColor("#5d4037"), 4));
  p.setBrush(QColor("#a1887f"));
  p.drawRect(d);
  p.setBrush(QColor("#ffd54f"));
  p.drawEllipse(QPointF(d.right() - d.width() * 0.18, d.center().y()), d.width() * 0.07, d.width() * 0.07);
}

void ceilingLight(QPainter& p, const QPointF& top, double size) {
  p.setPen(QPen(QColor("#616161"), 3));
  p.drawLine(top, top + QPointF(0, size * 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffe066"));
  // The shade is the upper half of an ellipse hung 0.4 size below the mount. A chord from 0
  // spanning 180 × 16 closes it flat along the bottom.
  p.drawChord(QRectF(top.x() - size * 0.6, top.y() + size * 0.4, size * 1.2, size * 0.9), 0, 180 * 16);
}

void wallFan(QPainter& p, const QPointF& centre, double radius) {
  p.setPen(QPen(QColor("#455a64"), 3));
  p.setBrush(QColor("#cfd8dc"));
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(centre);
    p.rotate(120 * i + 20);
    p.drawEllipse(QRectF(0, -radius * 0.22, radius, radius * 0.44));
    p.restore();
  }
  p.setBrush(QColor("#455a64"));
  p.drawEllipse(centre, radius * 0.18, radius * 0.18);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#90a4ae"), 2));
  p.drawEllipse(centre, radius * 1.05, radius * 1.05);
}

void wallAndFloor(QPainter& p, const Frame& f, const QColor& wall, const QColor& floor, double floorAt) {
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawRect(f.r);
  // The gradient runs from the floor line, at fraction floorAt of the height, to the bottom edge,
  // ending 15% darker.
  QLinearGradient g(f.r.topLeft() + QPointF(0, floorAt * f.r.height()), f.r.bottomLeft());
  g.setColorAt(0, floor);
  g.setColorAt(1, floor.darker(115));
  p.setBrush(g);
  p.drawRect(f.at(0, floorAt, 1, 1 - floorAt));
  p.setPen(QPen(floor.darker(130), 3));
  p.drawLine(f.at(0, floorAt, 1, 0).topLeft(), f.at(0, floorAt, 1, 0).topRight());
}

// A window of a sensible shape whatever the scene's proportions, its top-left at fractions x, y.
QRectF pane(const Frame& f, double x, double y) {
  // The width is 24% of the frame's shorter side and the height 1.4 times that. Example: a 600 ×
  // 300 frame gives a 72 × 100.8 window.
  const double w = 0.24 * std::min(f.r.width(), f.r.height());
  return {f.r.x() + x * f.r.width(), f.r.y() + y * f.r.height(), w, w * 1.4};
}

// The fixed parts of each room; the things the text names are items placed on top.
void backdrop(QPainter& p, const Frame& f, const QString& room) {
  // Room names match exactly. Pairs such as livingroom and home share one look, and an unknown
  // room gets a plain white frame.
  if (room == "classroom") {
    wallAndFloor(p, f, QColor("#fff3d6"), QColor("#d7a86e"), 0.72);
    p.setPen(QPen(QColor("#8d6e63"), 6));
    p.setBrush(QColor("#2f6b4f"));
    p.drawRect(f.at(0.30, 0.10, 0.34, 0.30));  // blackboard
    p.setPen(QPen(QColor("#ffffff"), 3));
    const QRectF b = f.at(0.30, 0.10, 0.34, 0.30);
    p.drawLine(b.topLeft() + QPointF(b.width() * 0.1, b.height() * 0.35),
               b.topLeft() + QPointF(b.width() * 0.6, b.height() * 0.35));
    p.drawLine(b.topLeft() + QPointF(b.width() * 0.1, b.height() * 0.6),
               b.topLeft() + QPointF(b.width() * 0.45, b.height() * 0.6));
    window(p, f.at(0.03, 0.12, 0.16, 0.34));
    // A zero-size at() rectangle is used only for its top-left, turning fractions into a point.
    wallFan(p, f.at(0.235, 0.22, 0, 0).topLeft(), f.r.height() * 0.07);
    door(p, f.at(0.88, 0.18, 0.09, 0.56));
    ceilingLight(p, f.at(0.24, 0.0, 0, 0).topLeft(), f.r.height() * 0.09);
    ceilingLight(p, f.at(0.72, 0.0, 0, 0).topLeft(), f.r.height() * 0.09);
  } else if (room == "livingroom" || room == "home") {
    wallAndFloor(p, f, QColor("#fde2e4"), QColor("#c8a27a"), 0.70);
    window(p, pane(f, 0.42, 0.10));
  } else if (room == "bedroom") {
    wallAndFloor(p, f, QColor("#e3f2fd"), QColor("#bcaaa4"), 0.70);
    window(p, pane(f, 0.66, 0.10));
  } else if (room == "kitchen" || room == "dining") {
    wallAndFloor(p, f, QColor("#fffde7"), QColor("#b0bec5"), 0.70);
    p.setPen(QPen(QColor("#ffe0b2"), 2));
    // Horizontal tile lines every 12% of the height, starting at 10%, up to the floor line.
    for (double y = 0.1; y < 0.7; y += 0.12) {
      p.drawLine(f.at(0, y, 1, 0).topLeft(), f.at(0, y, 1, 0).topRight());
    }
    window(p, pane(f, 0.06, 0.10));
  } else if (room == "study") {
    wallAndFloor(p, f, QColor("#e8f5e9"), QColor("#a1887f"), 0.70);
    window(p, pane(f, 0.08, 0.10));
  } else if (room == "bathroom") {
    wallAndFloor(p, f, QColor("#e0f7fa"), QColor("#90a4ae"), 0.70);
    p.setPen(QPen(QColor("#b2ebf2"), 2));
    for (double x = 0.1; x < 1; x += 0.1) p.drawLine(f.at(x, 0, 0, 0.7).topLeft(), f.at(x, 0, 0, 0.7).bottomLeft());
  } else if (room == "outdoors") {  // a chant in the open: sky, a cloud, and grass from halfway down to stand on
    QLinearGradient sky(f.r.topLeft(), f.r.bottomLeft());
    sky.setColorAt(0, QColor("#bfe3fb"));
    sky.setColorAt(0.5, QColor("#eef8ff"));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(f.r);
    const double puff = 0.06 * std::min(f.r.width(), f.r.height());
    p.setBrush(QColor("#ffffff"));
    const QPointF cloud = f.at(0.10, 0.12, 0, 0).topLeft();
    for (const QPointF d : {QPointF(0, 0), QPointF(1.1, -0.5), QPointF(2.2, 0), QPointF(1.1, 0.3)})
      p.drawEllipse(cloud + d * puff, puff, puff * 0.8);
    QLinearGradient grass(f.at(0, 0.5, 1, 0).topLeft(), f.r.bottomLeft());
    grass.setColorAt(0, QColor("#9ccc65"));
    grass.setColorAt(1, QColor("#7cb342"));
    p.setBrush(grass);
    p.drawRect(f.at(0, 0.5, 1, 0.5));
    p.setPen(QPen(QColor("#689f38"), 3));
    p.drawLine(f.at(0, 0.5, 1, 0).topLeft(), f.at(0, 0.5, 1, 0).topRight());
  } else if (room == "wall") {  // a classroom or room whose fixtures are all placed as items
    wallAndFloor(p, f, QColor("#fff3d6"), QColor("#d7a86e"), 0.78);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#ffffff"));
    p.drawRect(f.r);
  }
}

// The parts of a room that are drawn, not pictures: their size follows from the item's height
// (for a shelf, its length).
bool drawFixture(QPainter& p, const SceneItem& item, const QRectF& scene) {
  // Positions are relative to the scene's top-left, in scene units, and are scaled only when
  // drawn. Each fixture's width is a multiple of its height, as with a door 0.45 × h wide.
  const double x = scene.x() + item.x, y = scene.y() + item.y, h = item.height;
  if (item.what == "shelf") {
    p.fillRect(toSpread(QRectF(x, y, h, 3)), QColor("#8d6e63"));
  } else if (item.what == "window") {
    window(p, toSpread(QRectF(x, y, h * 0.75, h)));
  } else if (item.what == "door") {
    door(p, toSpread(QRectF(x, y, h * 0.45, h)));
  } else if (item.what == "board") {
    p.setPen(QPen(QColor("#8d6e63"), 6));
    p.setBrush(QColor("#2f6b4f"));
    p.drawRect(toSpread(QRectF(x, y, h * 1.5, h)));
  } else if (item.what == "frame") {  // a picture on the wall; what it shows is an item on top
    p.setPen(QPen(QColor("#b7791f"), 5));
    p.setBrush(QColor("#fffaf0"));
    p.drawRect(toSpread(QRectF(x, y, h * 1.2, h)));
  } else if (item.what == "fridge") {  // open, so that what is kept in it can be seen
    const QRectF body = toSpread(QRectF(x, y, h * 0.5, h));
    p.setPen(QPen(QColor("#78909c"), 4));
    p.setBrush(QColor("#eceff1"));
    p.drawRoundedRect(body, 10, 10);
    p.drawLine(QPointF(body.left(), body.top() + body.height() * 0.3),
               QPointF(body.right(), body.top() + body.height() * 0.3));
    p.setBrush(QColor("#e1f5fe"));
    // The open compartment spans 36% to 94% of the body's height, and the rectangle right of the
    // body is the door swung open.
    p.drawRect(body.adjusted(body.width() * 0.1, body.height() * 0.36, -body.width() * 0.1, -body.height() * 0.06));
    p.setBrush(QColor("#cfd8dc"));
    p.drawRoundedRect(QRectF(body.right(), body.top() + body.height() * 0.3, body.width() * 0.35, body.height() * 0.7), 6, 6);
  } else if (item.what == "schoolbag" || item.what == "schoolbag-black") {
    // in the colours the text gives it: blue and white, or black
    const bool black = item.what == "schoolbag-black";
    const QRectF bag = toSpread(QRectF(x, y + h * 0.15, h * 0.8, h * 0.85));
    p.setPen(QPen(QColor(black ? "#111111" : "#1e3a8a"), 4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(bag.center().x() - bag.width() * 0.25, bag.top() - bag.height() * 0.2,
                     bag.width() * 0.5, bag.height() * 0.4), 0, 180 * 16);
    p.setBrush(QColor(black ? "#262626" : "#2563eb"));
    p.drawRoundedRect(bag, 14, 14);
    p.setBrush(QColor(black ? "#404040" : "#ffffff"));
    p.drawRoundedRect(bag.adjusted(bag.width() * 0.15, bag.height() * 0.45, -bag.width() * 0.15,
                                   -bag.height() * 0.1), 10, 10);
  } else if (item.what == "fan") {
    // The centre is half the height across and down from the item's corner. The 0.95 factor keeps
    // the 1.05-radius ring near the item's box.
    wallFan(p, toSpread(QRectF(x + h / 2, y + h / 2, 0, 0)).topLeft(), h / 2 * kScaleY * 0.95);
  } else if (item.what == "light") {
    ceilingLight(p, toSpread(QRectF(x + h / 2, y, 0, 0)).topLeft(), h * kScaleY);
  } else {
    // false sends paintScene on to characters, clip art and emoji.
    return false;
  }
  return true;
}

QImage clipArt(const QString& what, const QString& cache, QStringList& warnings) {
  QImage image(cache + "/" + clipArtName(what));
  if (image.isNull()) warnings << "clip art " + what + " was not rendered";
  return image;
}

}  // namespace

QString clipArtName(const QString& what) {
  // Drops the four-character svg: prefix and doubles each slash into underscores. Example:
  // svg:food/apple.svg becomes food__apple.png.
  QString name = what.mid(4);
  if (name.endsWith(".svg")) name.chop(4);
  return name.replace('/', "__") + ".png";
}

std::vector<Scene> parseScenes(const QString& text, int page, QStringList& problems) {
  std::vector<Scene> scenes;
  bool current = false;  // the last scene line was for this page
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList f = line.split(' ', Qt::SkipEmptyParts);
    const QString where = QStringLiteral("scenes.txt:%1: ").arg(i + 1);
    if (f[0] == "scene") {
      if (f.size() != 7) {
        problems << where + "scene <page> <left> <top> <width> <height> <room>";
        current = false;
        continue;
      }
      // current gates the following item lines, so items after another page's scene or a malformed
      // scene line are dropped.
      current = f[1].toInt() == page;
      if (current) {
        scenes.push_back({page, QRectF(f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()), f[6], {}});
      }
    } else if (f[0] == "item" || f[0] == "item-mirrored") {
      if (f.size() != 5) {
        problems << where + "item <emoji or svg:path> <x> <y> <height>";
        // A malformed item leaves current as it was, so later items still join the scene.
        continue;
      }
      if (current) {
        scenes.back().items.push_back({f[1], f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[0] == "item-mirrored"});
      }
    } else {
      problems << where + "expected scene or item";
    }
  }
  return scenes;
}

void paintScene(QPainter& p, const Scene& scene, const QString& clipArtCache, QStringList& warnings,
                const Cast& cast) {
  const Frame f{toSpread(scene.rect)};
  p.save();
  QPainterPath frame;
  frame.addRoundedRect(f.r, 22, 22);
  // Clipping keeps the backdrop and any overhanging item inside the rounded corners.
  p.setClipPath(frame);
  backdrop(p, f, scene.room);
  for (const SceneItem& item : scene.items) {
    // Three heights wide leaves room for a wide emoji. The height in spread pixels is the drawing
    // height for every kind of item.
    const QRectF box = toSpread(QRectF(scene.rect.x() + item.x, scene.rect.y() + item.y, item.height * 3,
                                       item.height));
    // drawFixture gets the unscaled scene rectangle, since it converts its own rectangles.
    if (drawFixture(p, item, scene.rect)) continue;
    QImage image;
    // characterId is empty for anything but a character, so the init-statement both tests and
    // keeps the id.
    if (const QString id = characterId(item.what); !id.isEmpty()) {
      const auto look = cast.find(id);
      if (look == cast.end()) {
        warnings << "no character " + id + " in characters.txt";
        continue;
      }
      image = drawCharacter(look->second, int(box.height()), Pose::Figure);
    } else if (item.what.startsWith("svg:")) {
      image = clipArt(item.what, clipArtCache, warnings);
      if (image.isNull()) continue;
      image = image.scaledToHeight(int(box.height()), Qt::SmoothTransformation);
    } else {
      image = renderEmoji(item.what, int(box.height() * 3), int(box.height()));
      if (image.isNull()) {
        warnings << "emoji " + item.what + " drew nothing";
        continue;
      }
    }
    if (item.mirrored) image = image.mirrored(true, false);
    p.drawImage(box.topLeft(), image);
  }
  // Clipping ends before the border, so the outer half of its 5 px stroke is not cut off.
  p.setClipping(false);
  p.setPen(QPen(QColor("#8d6e63"), 5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(f.r, 22, 22);
  p.restore();
}

}  // namespace contentgen
