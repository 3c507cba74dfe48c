/*
 * Paints the still pictures shown in the program's windows, each from a recipe looked up by asset
 * name. A recipe holds a design size, a render scale, a background fill and a drawing function
 * that works in design pixels. paintWindowPicture makes an image of design size times scale, fills
 * it, scales the painter and runs the function, so the drawing code never deals with output
 * resolution. Recipes 20 pixels wide or less are drawn four times larger and then smoothly
 * reduced. windowPictureNames lists the keys of the same table in the map's sorted order, so a
 * caller can produce every picture by name.
 */
#include "tools/contentgen/window_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

#include "tools/contentgen/book_style.h"
#include "tools/contentgen/icons.h"
#include "tools/contentgen/scenery.h"

namespace contentgen {

namespace {

// Each picture is drawn in the coordinates it is shown at (design pixels) and rendered at
// `scale` times that size.
struct PictureRecipe {
  // Design size in pixels; the drawing function's coordinates run from 0 up to these values.
  int width = 0;
  int height = 0;
  // Output multiplier: the image measures width × scale by height × scale, so the cover, at 152 ×
  // 216 with scale 2.0, becomes 304 × 432.
  double scale = 1.0;
  // Fills the whole image before drawing; the design button uses transparent, so only its rounded
  // shape is opaque.
  QColor fill;
  // Runs with the painter already scaled, so it always draws in design pixels.
  std::function<void(QPainter&)> draw;
};

void trainer(QPainter& p) {
  // a wooden desk with an open notebook; the notebook's middle stays plain for the controls
  QLinearGradient wood(0, 0, 800, 560);
  wood.setColorAt(0, QColor("#e9c79b"));
  wood.setColorAt(1, QColor("#d9a86c"));
  p.fillRect(QRectF(0, 0, 800, 560), wood);
  p.setPen(QPen(QColor(160, 110, 60, 45), 2));
  // A grain line starts every 26 pixels, and each one ends 6 pixels lower than it starts, so the
  // lines slope gently.
  for (int y = 12; y < 560; y += 26) p.drawLine(QPointF(0, y), QPointF(800, y + 6));
  const QRectF book(95, 62, 640, 400);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // The shadow is drawn first and offset by (6, 8), so the page covers all of it except a strip
  // along the lower right.
  p.drawRoundedRect(book.translated(6, 8), 14, 14);
  p.setBrush(QColor("#fffdf6"));
  p.drawRoundedRect(book, 14, 14);
  p.setPen(QPen(QColor("#a5d8ff"), 1.2));
  // Ruled lines start 60 pixels below the page top, leaving a plain head, and stop 10 pixels above
  // the bottom, spaced 28 apart.
  for (double y = book.top() + 60; y < book.bottom() - 10; y += 28) {
    p.drawLine(QPointF(book.left() + 20, y), QPointF(book.right() - 20, y));
  }
  p.setPen(QPen(QColor("#ffa8a8"), 1.5));
  p.drawLine(QPointF(book.left() + 70, book.top() + 10), QPointF(book.left() + 70, book.bottom() - 10));
  p.setPen(QPen(QColor("#868e96"), 3));
  p.setBrush(Qt::NoBrush);
  // The rings are 18 high and start 9 above the page top, so each straddles the top edge; they are
  // placed 34 pixels apart.
  for (double x = book.left() + 30; x < book.right() - 20; x += 34) {
    p.drawEllipse(QRectF(x, book.top() - 9, 12, 18));  // spiral rings
  }
  sticker(p, "✏️", QPointF(760, 200), 60);
  sticker(p, "📏", QPointF(46, 300), 54);
  sticker(p, "🍎", QPointF(48, 110), 52);
  sticker(p, "⭐", QPointF(760, 80), 40);
  sticker(p, "📚", QPointF(70, 500), 58);
  sticker(p, "🖍️", QPointF(760, 330), 48);
  // The title sits in the desk strip below the notebook, which ends at y 462.
  title(p, QRectF(200, 475, 400, 70), QStringLiteral("Let's learn words!"), QColor("#1971c2"));
}

// Sky and hills across the 800 × 600 start screen, a sun in the top right corner, then clouds and
// stickers; later stickers paint over earlier ones where they overlap.
void startBackground(QPainter& p) {
  skyAndHills(p, QRectF(0, 0, 800, 600), QColor("#d0ebff"), QColor("#f3faff"), 400);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffe066"));
  p.drawEllipse(QPointF(740, 40), 36, 36);
  cloud(p, QPointF(250, 330), 120);
  cloud(p, QPointF(640, 340), 150);
  sticker(p, "🏫", QPointF(640, 440), 110);
  sticker(p, "👧", QPointF(120, 500), 80);
  sticker(p, "👦", QPointF(210, 510), 80);
  sticker(p, "📖", QPointF(330, 530), 60);
  sticker(p, "🌳", QPointF(470, 470), 90);
  sticker(p, "🌼", QPointF(40, 570), 36);
  sticker(p, "🌷", QPointF(760, 560), 40);
  sticker(p, "🦋", QPointF(380, 400), 40);
}

// Draws the 152 × 216 cover: a blue gradient with a darker spine strip, a yellow label holding the
// title and a subtitle, and a green circle of stickers above a row of stars.
void cover(QPainter& p) {
  QLinearGradient g(0, 0, 0, 216);
  g.setColorAt(0, QColor("#74c0fc"));
  g.setColorAt(1, QColor("#1c7ed6"));
  p.fillRect(QRectF(0, 0, 152, 216), g);
  p.fillRect(QRectF(0, 0, 10, 216), QColor("#1864ab"));  // spine
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffd43b"));
  p.drawRoundedRect(QRectF(18, 14, 124, 54), 10, 10);
  title(p, QRectF(18, 12, 124, 44), QStringLiteral("English"), QColor("#d9480f"));
  QFont font(kTextFamily);
  font.setWeight(QFont::Bold);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(QColor("#5c3c00"));
  // The 11-pixel subtitle fills the strip from y 48 to 66, under the title and still inside the
  // yellow label, which ends at 68.
  p.drawText(QRectF(18, 48, 124, 18), Qt::AlignCenter, QStringLiteral("英语 · 四年级 上册"));
  p.setBrush(QColor("#d3f9d8"));
  p.drawEllipse(QPointF(81, 150), 52, 52);
  sticker(p, "👧", QPointF(62, 150), 44);
  sticker(p, "👦", QPointF(102, 150), 44);
  sticker(p, "🎒", QPointF(82, 190), 26);
  // Five stars at x 24, 50, 76, 102 and 128 (26 apart) along the bottom edge.
  for (int i = 0; i < 5; ++i) drawStar(p, QPointF(24 + i * 26, 204), 5, QColor("#fff3bf"));
}

// Fills the 20 × 20 design with a green tick for a right answer or a red cross for a wrong one.
void mark(QPainter& p, bool right) {
  const QRectF box(0, 0, 20, 20);
  right ? drawTickMark(p, box, QColor("#2f9e44")) : drawCrossMark(p, box, QColor("#e03131"));
}

void card(QPainter& p, const QColor& border, const QColor& face) {
  // shown at 79 × 69 with up to four lines of text across the middle: decorate the rim only
  p.setPen(QPen(border, 3));
  p.setBrush(face);
  // The rectangle is inset by 2, so the 3-pixel pen (1.5 on each side of the edge) stays within
  // the 79 × 69 picture: the right stroke ends at 78.5.
  p.drawRoundedRect(QRectF(2, 2, 75, 65), 9, 9);
  // Stars in a lighter shade of the border mark two opposite corners.
  drawStar(p, QPointF(10, 10), 4, border.lighter(130));
  drawStar(p, QPointF(69, 59), 4, border.lighter(130));
}

// Vertical gradient shared by the 800 × 600 game backgrounds; each game then adds confetti,
// panels, a title and stickers on top of it.
void gameFrame(QPainter& p, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, 600);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, 800, 600), g);
}

void gameFillIn(QPainter& p) {
  gameFrame(p, QColor("#fff4e6"), QColor("#ffe8cc"));
  confetti(p, QRectF(0, 0, 800, 600), QRectF(100, 120, 600, 400), 70, 11);
  calmPanel(p, QRectF(110, 130, 580, 280), QColor("#ffa94d"));
  title(p, QRectF(200, 40, 400, 70), QStringLiteral("填一填"), QColor("#e8590c"));
  sticker(p, "✏️", QPointF(60, 80), 60);
  sticker(p, "📝", QPointF(745, 90), 60);
  sticker(p, "🐱", QPointF(50, 540), 64);
  sticker(p, "🌟", QPointF(760, 430), 40);
}

void gameOrdering(QPainter& p) {
  gameFrame(p, QColor("#e7f5ff"), QColor("#d0ebff"));
  confetti(p, QRectF(0, 0, 800, 600), QRectF(5, 130, 790, 380), 60, 23);
  calmPanel(p, QRectF(8, 140, 784, 250), QColor("#4dabf7"));
  title(p, QRectF(200, 40, 400, 70), QStringLiteral("句子排序"), QColor("#1864ab"));
  sticker(p, "🧩", QPointF(70, 75), 64);
  sticker(p, "🐶", QPointF(735, 75), 66);
  sticker(p, "🚀", QPointF(60, 545), 54);
  sticker(p, "🎈", QPointF(745, 545), 54);
}

void gameMatching(QPainter& p) {
  gameFrame(p, QColor("#f3f0ff"), QColor("#e5dbff"));
  confetti(p, QRectF(0, 0, 800, 600), QRectF(65, 55, 670, 490), 70, 37);
  p.setPen(QPen(QColor("#b197fc"), 3));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(76, 66, 658, 440), 16, 16);  // the table under the 8 × 6 cards
  sticker(p, "🐼", QPointF(38, 120), 56);
  sticker(p, "🐰", QPointF(762, 120), 56);
  sticker(p, "🍭", QPointF(38, 400), 46);
  sticker(p, "🎵", QPointF(762, 400), 46);
  sticker(p, "⏰", QPointF(150, 36), 40);
}

void gameLetter(QPainter& p) {
  gameFrame(p, QColor("#ebfbee"), QColor("#d3f9d8"));
  confetti(p, QRectF(0, 0, 800, 600), QRectF(20, 0, 780, 490), 50, 41);
  calmPanel(p, QRectF(20, 100, 760, 270), QColor("#51cf66"), 190);
  sticker(p, "🔤", QPointF(90, 430), 60);
  sticker(p, "🐸", QPointF(700, 430), 70);
  sticker(p, "🌈", QPointF(400, 430), 70);
  sticker(p, "🍀", QPointF(770, 570), 40);
}

void gameChallenge(QPainter& p) {
  gameFrame(p, QColor("#fff9db"), QColor("#fff3bf"));
  confetti(p, QRectF(0, 0, 800, 600), QRectF(20, 70, 770, 400), 60, 53);
  calmPanel(p, QRectF(30, 220, 240, 90), QColor("#fab005"));  // the question
  const QColor box("#ffa94d");
  for (double x : {370.0, 590.0}) {
    // Four answer boxes, each 180 × 160, in a 2 × 2 grid at x 370 and 590 and y 84 and 290, to the
    // right of the question panel.
    for (double y : {84.0, 290.0}) calmPanel(p, QRectF(x, y, 180, 160), box);
  }
  title(p, QRectF(250, 12, 300, 56), QStringLiteral("一分钟挑战"), QColor("#e67700"));
  sticker(p, "⏱️", QPointF(90, 120), 70);
  sticker(p, "🏆", QPointF(150, 420), 70);
  sticker(p, "🌻", QPointF(60, 520), 50);
}

// A 100 × 40 green pill: a corner radius of 19 on the 38-high rectangle makes the ends round, and
// the translucent white band across the top reads as gloss; the recipe's transparent fill leaves
// the corners outside the pill clear.
void designButton(QPainter& p) {
  QLinearGradient g(0, 0, 0, 40);
  g.setColorAt(0, QColor("#8ce99a"));
  g.setColorAt(1, QColor("#2f9e44"));
  p.setPen(QPen(QColor("#2b8a3e"), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, 98, 38), 19, 19);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawRoundedRect(QRectF(8, 3, 84, 14), 7, 7);  // gloss
}

// The table is built once, on first use, as a function-local static and shared by both public
// functions. Only trainer (scale 5, so 4000 × 2800), cover and the two cards (scale 2) render
// above design size.
const std::map<QString, PictureRecipe>& recipes() {
  static const std::map<QString, PictureRecipe> all = {
      {"trainer", {800, 560, 5.0, Qt::white, trainer}},
      {"start_background", {800, 600, 1.0, Qt::white, startBackground}},
      {"cover", {152, 216, 2.0, Qt::white, cover}},
      {"mark_right", {20, 20, 1.0, Qt::white, [](QPainter& p) { mark(p, true); }}},
      {"mark_wrong", {20, 20, 1.0, Qt::white, [](QPainter& p) { mark(p, false); }}},
      {"listen", {20, 20, 1.0, Qt::white,
                  [](QPainter& p) { drawListenIcon(p, QRectF(0, 0, 20, 20), QColor("#f08c00")); }}},
      {"card_1", {79, 69, 2.0, QColor("#e7f5ff"),
                  [](QPainter& p) { card(p, QColor("#339af0"), QColor("#f8fcff")); }}},
      {"card_2", {79, 69, 2.0, QColor("#fff4e6"),
                  [](QPainter& p) { card(p, QColor("#ff922b"), QColor("#fffaf3")); }}},
      {"game_fillin", {800, 600, 1.0, Qt::white, gameFillIn}},
      {"game_ordering", {800, 600, 1.0, Qt::white, gameOrdering}},
      {"game_matching", {800, 600, 1.0, Qt::white, gameMatching}},
      {"game_letter", {800, 600, 1.0, Qt::white, gameLetter}},
      {"game_challenge", {800, 600, 1.0, Qt::white, gameChallenge}},
      {"design", {100, 40, 1.0, Qt::transparent, designButton}},
  };
  return all;
}

}  // namespace

QStringList windowPictureNames() {
  QStringList names;
  // Names come out in the map's key order, not in the order the table is written.
  for (const auto& [name, recipe] : recipes()) names << name;
  return names;
}

QImage paintWindowPicture(const QString& name) {
  const auto it = recipes().find(name);
  if (it == recipes().end()) return {};
  const PictureRecipe& r = it->second;
  // tiny pictures are drawn large and reduced, which keeps their strokes smooth
  const double supersample = r.width <= 20 ? 4.0 : 1.0;
  // Example: mark_right (20 × 20, scale 1) is drawn at 80 × 80 and reduced to 20 × 20; a card, 79
  // pixels wide, is not supersampled and renders straight at 158 × 138.
  const double scale = r.scale * supersample;
  QImage image(int(r.width * scale), int(r.height * scale), QImage::Format_ARGB32_Premultiplied);
  image.fill(r.fill);
  {
    // The painter lives in its own block, so painting has finished before the image is reduced or
    // returned.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One scale call maps every recipe's design coordinates onto output pixels.
    p.scale(scale, scale);
    r.draw(p);
  }
  if (supersample > 1.0) {
    // Reduces to design size times the recipe's own scale, undoing only the supersample factor.
    image = image.scaled(int(r.width * r.scale), int(r.height * r.scale), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  }
  return image;
}

}  // namespace contentgen
