/*
 * Tests Canvas by comparing its image pixel by pixel, usually against a blank copy or against the
 * same text drawn directly with QPainter and the QFont built by qtFont. write draws at a write
 * position and advances it, while writeAt leaves it alone. Line breaks return to the left edge one
 * lineHeight lower, and clear resets the position to (0, 0). Later tests cover pen lines,
 * pictures, backgrounds restored by clear, resizing, change reporting, a zero-sized canvas and the
 * text that toText makes from values.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "ui/drawing/canvas.h"
#include "ui/drawing/qt_font.h"
#include "ui/drawing/text_value.h"

namespace {

using ui::Canvas;
using ui::PixelPoint;
using ui::rgb;

constexpr ui::Colour kWhite = rgb(255, 255, 255);

// The rectangle covering every pixel inside `within` that differs between two pictures of one
// size.
QRect changedArea(const QImage& before, const QImage& after, QRect within = QRect(0, 0, 1 << 15, 1 << 15)) {
  // The default window of 32768 pixels square is cut to the picture, so both images are read only
  // inside their bounds.
  within &= after.rect();
  // Starts empty and grows by uniting 1×1 rectangles, so the result is the bounding box of all
  // differing pixels, or an empty QRect when the images match.
  QRect area;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

class CanvasText : public ::testing::Test {
 protected:
  // blank is copied after the font and colour are set, so drawn() shows only what a test draws
  // later.
  CanvasText() : canvas(300, 120) {
    canvas.setFont({"宋体", 12});
    canvas.setTextColour(rgb(0, 0, 0));
    blank = canvas.image().copy();
  }
  int width(const char* text) const { return canvas.textWidth(text); }
  int line() const { return canvas.lineHeight(); }
  QRect drawn() const { return changedArea(blank, canvas.image()); }

  Canvas canvas;
  QImage blank;
};

TEST_F(CanvasText, WriteDrawsAtThePositionAndAdvancesRight) {
  canvas.setWritePosition(40, 20);
  canvas.write({"Hello", "Yo"});
  // The position moves right by the sum of both pieces' widths, and y stays at 20.
  EXPECT_EQ(canvas.writePosition(), (PixelPoint{40 + width("Hello") + width("Yo"), 20}));

  const QRect text = drawn();
  ASSERT_FALSE(text.isEmpty());
  // The one-pixel slack on each side allows for ink that reaches just past the advance width.
  EXPECT_TRUE(QRect(40, 20, width("HelloYo"), line()).adjusted(-1, 0, 1, 0).contains(text))
      << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
  EXPECT_LE(text.left(), 42);  // it starts at the position, not somewhere to the right
}

TEST_F(CanvasText, LineBreaksContinueAtTheLeftEdgeOneLineLower) {
  for (const char* breakText : {"AB\r\nCD", "AB\nCD"}) {
    SCOPED_TRACE(breakText);
    canvas.clear();
    canvas.setWritePosition(100, 10);
    canvas.write({breakText});
    // Both CRLF and LF break the line: x restarts at 0, so it ends at width("CD"), and y drops by
    // one lineHeight.
    EXPECT_EQ(canvas.writePosition(), (PixelPoint{width("CD"), 10 + line()}));
    // Looks only at the band of the second line to check that its ink starts at the left edge.
    const QRect secondLine = changedArea(blank, canvas.image(), QRect(0, 10 + line(), 300, line()));
    EXPECT_FALSE(secondLine.isEmpty());
    EXPECT_LE(secondLine.right(), width("CD") + 1);
    // Nothing on the first line's band left of where it started.
    EXPECT_TRUE(changedArea(blank, canvas.image(), QRect(0, 10, 99, line())).isEmpty());
  }
}

TEST_F(CanvasText, WriteAtLeavesTheWritePositionAlone) {
  canvas.setWritePosition(7, 9);
  canvas.writeAt(150, 60, {"x", "y"});
  EXPECT_EQ(canvas.writePosition(), (PixelPoint{7, 9}));
  const QRect text = drawn();
  ASSERT_FALSE(text.isEmpty());
  // 149 leaves one pixel of slack for ink just left of x = 150.
  EXPECT_GE(text.left(), 149);
  EXPECT_GE(text.top(), 60);
}

TEST_F(CanvasText, ClearErasesAndResetsTheWritePosition) {
  canvas.setWritePosition(50, 50);
  canvas.write({"Text"});
  canvas.clear();
  EXPECT_EQ(canvas.writePosition(), (PixelPoint{0, 0}));
  EXPECT_TRUE(drawn().isEmpty());

  canvas.setWritePosition(50, 50);
  canvas.write({"Text"});
  // A rectangle clear resets the write position too, but erases only inside the rectangle.
  canvas.clear(0, 0, 10, 10);  // elsewhere: the text stays
  EXPECT_EQ(canvas.writePosition(), (PixelPoint{0, 0}));
  EXPECT_FALSE(drawn().isEmpty());
}

TEST_F(CanvasText, TextWidthGrowsWithTheTextAndTheFont) {
  EXPECT_EQ(width(""), 0);
  EXPECT_GT(width("a"), 0);
  EXPECT_GT(width("ab"), width("a"));
  EXPECT_GT(width("中文"), width("中"));
  // For text with line breaks the width is that of the widest line.
  EXPECT_EQ(width("ab\r\na"), width("ab"));  // the widest line
  const int small = width("Unit One");
  canvas.setFont({"宋体", 20});
  EXPECT_GT(width("Unit One"), small);
}

// Lines are shaped once and kept, so drawing them again (or in another font, colour or angle)
// must still give exactly what drawing the text directly gives.
TEST(CanvasTextPixels, KeptShapesDrawLikeDirectText) {
  // The positional FontSpec fields follow FontSpec's own order; the rotated case's 300 is turned
  // into degrees below by dividing by 10.
  struct Case {
    const char* name;
    ui::FontSpec font;
    ui::Colour colour;
    const char* text;
  };
  const Case cases[] = {
      {"latin title", {"宋体", 12}, rgb(0, 0, 128), "KelorazerUVOvidozuzod"},
      {"same text, other font", {"黑体", 16, true}, rgb(0, 0, 128), "KelorazerUVOvidozuzod"},
      {"chinese and latin", {"宋体", 12}, rgb(0, 0, 0), "第一单元 Unit One"},
      {"underlined and struck", {"黑体", 14, false, true, true, true}, rgb(200, 0, 0), "Hello 你好"},
      {"rotated", {"宋体", 12, false, false, false, false, 300}, rgb(0, 90, 0), "Turn 转"},
  };
  Canvas canvas(260, 90);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.clear();
    canvas.setFont(c.font);
    canvas.setTextColour(c.colour);
    // The first write at another spot prepares the line; after the clear, the second write draws
    // the prepared form at (20, 30).
    canvas.writeAt(99, 40, {c.text});  // shapes the line
    canvas.clear();
    canvas.writeAt(20, 30, {c.text});  // draws the kept shape

    QImage direct(canvas.image().size(), canvas.image().format());
    direct.fill(Qt::white);
    QPainter painter(&direct);
    const QFont font = ui::qtFont(c.font);
    painter.setFont(font);
    painter.setPen(QColor(ui::redOf(c.colour), ui::greenOf(c.colour), ui::blueOf(c.colour)));
    // The reference rotates by -angle / 10 degrees and puts the baseline at the ascent, so the
    // canvas's write position is the top-left of the line.
    painter.translate(20, 30);
    painter.rotate(-c.font.angle / 10.0);
    painter.drawText(QPointF(0, QFontMetrics(font).ascent()), QString::fromUtf8(c.text));
    painter.end();

    const QRect differing = changedArea(direct, canvas.image());
    EXPECT_TRUE(differing.isEmpty()) << differing.x() << "," << differing.y() << " "
                                     << differing.width() << "x" << differing.height();
    // The width the canvas reports must equal Qt's horizontal advance for the same font.
    EXPECT_EQ(canvas.textWidth(c.text), QFontMetrics(font).horizontalAdvance(QString::fromUtf8(c.text)));
  }
}

// A line drawn again and again on a freshly cleared canvas (the scrolling title) is copied from a
// picture of it made once; what lands on the canvas must be exactly what drawing the text gives,
// wherever the line stands and whatever the colours are by then.
TEST(CanvasTextPixels, ALineDrawnAgainOnAClearedCanvasLooksAsDrawnDirectly) {
  struct Case {
    const char* name;
    int x, y;
    ui::Colour text, background;
    const char* value;
    const char* below = nullptr;  // written next, without a clear, half a line lower
  };
  const Case cases[] = {
      {"inside", 10, 10, rgb(128, 0, 0), rgb(240, 232, 224), "标题 Title"},
      {"cut by the left edge", -7, 10, rgb(128, 0, 0), rgb(240, 232, 224), "标题 Title"},
      {"cut by the right and bottom edges", 60, 28, rgb(128, 0, 0), rgb(240, 232, 224), "标题 Title"},
      {"another text colour", 10, 10, rgb(0, 0, 255), rgb(240, 232, 224), "标题 Title"},
      {"another background", 10, 10, rgb(0, 0, 255), rgb(20, 20, 20), "标题 Title"},
      {"two lines, the second on the first's ink", 4, 2, rgb(0, 0, 0), kWhite, "gjpqy\nÅÉÎ gjpq"},
      {"a second write over the first's ink", 4, 2, rgb(0, 0, 0), kWhite, "gjpqy", "ÅÉÎ gjpq"},
  };
  const ui::FontSpec font{"黑体", 14, true};
  // The canvas is 118×40, so the cases at x = -7 and at (60, 28) have text cut off by the edges.
  Canvas canvas(118, 40);
  canvas.setFont(font);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.setBackground(c.background);
    canvas.setTextColour(c.text);
    // A half-line offset makes the second write overlap the first one's ink. The comparison then
    // catches any copied picture that brings its own background over what is already drawn.
    const int halfLine = canvas.lineHeight() / 2;
    // Three rounds of clear and write, so later rounds go through the repeated-line path rather
    // than the first drawing.
    for (int draw = 0; draw < 3; ++draw) {
      canvas.clear();
      canvas.writeAt(c.x, c.y, {c.value});
      if (c.below) canvas.writeAt(c.x, c.y + halfLine, {c.below});
    }

    QImage direct(canvas.image().size(), canvas.image().format());
    direct.fill(QColor(ui::redOf(c.background), ui::greenOf(c.background), ui::blueOf(c.background)));
    QPainter painter(&direct);
    const QFont qfont = ui::qtFont(font);
    painter.setFont(qfont);
    painter.setPen(QColor(ui::redOf(c.text), ui::greenOf(c.text), ui::blueOf(c.text)));
    const QString value = QString::fromUtf8(c.value);
    const QStringList lines = value.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
      const int y = c.y + i * QFontMetrics(qfont).lineSpacing();
      // Later lines start at x = 0, the left edge, each one lineSpacing further down, as the
      // canvas does with a line break.
      painter.drawText(QPointF(i == 0 ? c.x : 0, y + QFontMetrics(qfont).ascent()), lines[i]);
    }
    if (c.below) painter.drawText(QPointF(c.x, c.y + halfLine + QFontMetrics(qfont).ascent()), QString::fromUtf8(c.below));
    painter.end();

    const QRect differing = changedArea(direct, canvas.image());
    EXPECT_TRUE(differing.isEmpty()) << differing.x() << "," << differing.y() << " "
                                     << differing.width() << "x" << differing.height();
  }
}

TEST_F(CanvasText, TextUsesTheTextColour) {
  canvas.setFont({"黑体", 30, true});
  canvas.setTextColour(rgb(255, 0, 0));  // red lives in the low byte
  canvas.writeAt(10, 10, {"■"});
  bool red = false;
  // The scan covers only the drawn area; one fully red pixel is enough, since the glyph's edges
  // are blended with the white background.
  const QRect text = drawn();
  for (int y = text.top(); y <= text.bottom(); ++y)
    for (int x = text.left(); x <= text.right(); ++x)
      if (canvas.image().pixel(x, y) == qRgb(255, 0, 0)) red = true;
  EXPECT_TRUE(red);
}

TEST(CanvasDrawing, LinesUseThePen) {
  Canvas canvas(40, 40);
  canvas.setPenColour(rgb(0, 0, 255));
  canvas.setPenWidth(1);
  canvas.drawLine(5, 10, 30, 10);
  // Both end points are inked, and the pixel just below the middle stays white: a width-1 line is
  // one pixel thick.
  EXPECT_EQ(canvas.image().pixel(5, 10), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.image().pixel(30, 10), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.image().pixel(17, 11), qRgb(255, 255, 255));

  canvas.setPenWidth(5);
  canvas.setPenColour(rgb(0, 128, 0));
  canvas.drawLine(20, 20, 20, 35);
  EXPECT_EQ(canvas.penWidth(), 5);
  EXPECT_EQ(canvas.penColour(), rgb(0, 128, 0));
  // A width of 5 centred on x = 20 reaches x = 22 but not x = 25.
  EXPECT_EQ(canvas.image().pixel(22, 28), qRgb(0, 128, 0));
  EXPECT_EQ(canvas.image().pixel(25, 28), qRgb(255, 255, 255));
}

ui::Picture solid(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return ui::Picture(image);
}

TEST(CanvasDrawing, PicturesAtNaturalOrGivenSizeAndEveryModeCopies) {
  Canvas canvas(100, 100);
  const ui::Picture green = solid(10, 8, Qt::green);
  // The first picture is drawn at its natural 10×8 size, the second stretched to 30×20. The
  // changed area must be exactly those two rectangles.
  canvas.drawPicture(green, 5, 5);
  canvas.drawPicture(green, 40, 40, 30, 20, 3);
  const QImage blank = [] { QImage i(100, 100, QImage::Format_ARGB32_Premultiplied); i.fill(Qt::white); return i; }();
  EXPECT_EQ(changedArea(blank, canvas.image()), QRect(5, 5, 10, 8) | QRect(40, 40, 30, 20));

  // A null picture and a zero width draw nothing.
  canvas.drawPicture(ui::Picture{}, 0, 0);
  canvas.drawPicture(green, 80, 80, 0, 10);
  EXPECT_EQ(canvas.image().pixel(81, 81), qRgb(255, 255, 255));
}

TEST(CanvasBackground, ClearRestoresColourOrStretchedPicture) {
  Canvas canvas(60, 40);
  // The blank canvas is repainted at once with the new colour.
  canvas.setBackground(rgb(0, 0, 128));  // a blank canvas takes it at once
  EXPECT_EQ(canvas.image().pixel(30, 20), qRgb(0, 0, 128));

  QImage halves(2, 1, QImage::Format_RGB32);
  halves.setPixel(0, 0, qRgb(255, 0, 0));
  halves.setPixel(1, 0, qRgb(0, 255, 0));
  // The 2×1 picture is stretched over 60×40, so the left half is red and the right half green.
  canvas.setBackgroundPicture(ui::Picture(halves));
  EXPECT_EQ(canvas.image().pixel(5, 35), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(55, 5), qRgb(0, 255, 0));

  canvas.setPenColour(rgb(0, 0, 0));
  canvas.setPenWidth(3);
  canvas.drawLine(0, 20, 59, 20);
  // The rectangle covers x 0 to 19 and y 18 to 22, which includes all three rows of the width-3
  // line inside it.
  canvas.clear(0, 18, 20, 5);
  EXPECT_EQ(canvas.image().pixel(5, 20), qRgb(255, 0, 0));  // cleared part: background back
  EXPECT_EQ(canvas.image().pixel(40, 20), qRgb(0, 0, 0));   // the rest of the line stays

  // Drawn content is not replaced by a new background; the next clear shows it.
  canvas.setBackgroundPicture(ui::Picture{});
  EXPECT_EQ(canvas.image().pixel(40, 20), qRgb(0, 0, 0));
  canvas.clear();
  // With no background picture, the next clear falls back to the navy colour.
  EXPECT_EQ(canvas.image().pixel(40, 20), qRgb(0, 0, 128));
}

TEST(CanvasBackground, ResizeKeepsWhatWasDrawnAndFillsTheRest) {
  Canvas canvas(20, 20);
  canvas.setPenColour(rgb(255, 0, 0));
  canvas.drawLine(0, 0, 19, 0);
  // A negative height is taken as 0.
  canvas.resize(40, -3);
  EXPECT_EQ(canvas.width(), 40);
  EXPECT_EQ(canvas.height(), 0);
  canvas.resize(40, 30);
  // Area added by growing the canvas is filled white.
  EXPECT_EQ(canvas.image().pixel(35, 25), qRgb(255, 255, 255));
  canvas.resize(40000, 1);
  // Width is capped at 32627.
  EXPECT_EQ(canvas.width(), 32627);
  Canvas other(20, 20);
  other.drawLine(0, 0, 19, 0);
  other.resize(40, 30);
  // The default pen draws black; resizing keeps the line and fills the new columns white.
  EXPECT_EQ(other.image().pixel(10, 0), qRgb(0, 0, 0));
  EXPECT_EQ(other.image().pixel(30, 0), qRgb(255, 255, 255));
}

TEST(CanvasChanges, EveryDrawingStepIsReported) {
  Canvas canvas(20, 20);
  int calls = 0;
  canvas.setOnChange([&] { ++calls; });
  const auto before = canvas.changeCount();
  canvas.drawLine(0, 0, 5, 5);
  canvas.writeAt(0, 0, {"a"});
  canvas.clear();
  // Each of the three steps runs the callback once and adds exactly one to changeCount.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(canvas.changeCount(), before + 3);
}

TEST(CanvasOnNothing, ZeroSizedCanvasIgnoresDrawing) {
  // A default canvas has no image; every drawing call returns without effect, yet textWidth still
  // measures with the current font.
  Canvas canvas;
  canvas.drawLine(0, 0, 10, 10);
  canvas.write({"abc"});
  canvas.drawPicture(solid(4, 4, Qt::red), 0, 0);
  canvas.clear(0, 0, 5, 5);
  EXPECT_TRUE(canvas.image().isNull());
  EXPECT_GT(canvas.textWidth("abc"), 0);
}

TEST(ToText, ShowsValuesTheWayTheProgramDoes) {
  EXPECT_EQ(ui::toText(59), "59");
  EXPECT_EQ(ui::toText(-7), "-7");
  EXPECT_EQ(ui::toText(std::int64_t{1} << 40), "1099511627776");
  EXPECT_EQ(ui::toText(true), "真");
  EXPECT_EQ(ui::toText(false), "假");
  EXPECT_EQ(ui::toText("text"), "text");
  const std::pair<double, const char*> doubles[] = {
      {3.0, "3"}, {2.5, "2.5"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {-12.75, "-12.75"},
      {1e20, "1e+20"}, {1.0 / 3, "0.333333333333333"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(ui::toText(value), text) << value;
}

}  // namespace
