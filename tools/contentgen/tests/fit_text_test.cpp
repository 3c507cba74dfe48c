/*
 * Tests the text-fitting helpers against Qt's own font measurement. fitText must choose the
 * largest pixel size, from the given maximum down to the minimum, at which the wrapped text fits
 * the box. When even the minimum does not fit, it must report fits=false at that size with
 * wrap-anywhere flags. fitTight must break text only at blanks into lines that fit both the width
 * and the height, and wrapWords must return no lines when one word is wider than the box.
 */
#include "tools/contentgen/fit_text.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "tools/contentgen/book_style.h"

namespace contentgen {
namespace {

// Measures the text exactly as a painter would lay it out inside a box at the origin, using the
// fitted font and flags.
QRectF drawnBounds(const QString& text, const QSizeF& box, const FittedText& fitted) {
  return QFontMetricsF(fitted.font).boundingRect(QRectF(QPointF(0, 0), box), fitted.flags, text);
}

TEST(FitText, ShrinksUntilTheWrappedTextFitsTheBox) {
  struct Case {
    const char* text;
    QSizeF box;
  };
  const Case cases[] = {
      {"Let's clean the desks and chairs.", {280, 110}},  // three lines in a narrow box
      {"Unit One", {480, 100}},
      {"Hey, Zhang Peng. We have a new classroom.", {310, 110}},
  };
  for (const Case& c : cases) {
    const FittedText fitted = fitText(c.text, c.box, QFont(kTextFamily), 60, 10);
    ASSERT_TRUE(fitted.fits) << c.text;
    const QRectF drawn = drawnBounds(c.text, c.box, fitted);
    // The 0.01 tolerance absorbs floating-point rounding in the measured rectangle.
    EXPECT_LE(drawn.width(), c.box.width() + 0.01) << c.text;
    EXPECT_LE(drawn.height(), c.box.height() + 0.01) << c.text;
    // one pixel larger would no longer fit: the text is as big as the box allows
    QFont bigger = fitted.font;
    bigger.setPixelSize(fitted.font.pixelSize() + 1);
    // At the maximum size of 60 there is no larger size to try, so this check is skipped.
    if (fitted.font.pixelSize() < 60) {
      const QRectF next = QFontMetricsF(bigger).boundingRect(QRectF(QPointF(0, 0), c.box),
                                                             fitted.flags, c.text);
      EXPECT_TRUE(next.width() > c.box.width() || next.height() > c.box.height()) << c.text;
    }
  }
}

TEST(FitText, ReportsTextThatCannotFitAtTheSmallestSize) {
  // A 20 × 20 box cannot hold the word even at the 12-pixel minimum, so the result must stay at 12
  // and report failure.
  const FittedText fitted = fitText("Extraordinarily", QSizeF(20, 20), QFont(kTextFamily), 30, 12);
  EXPECT_FALSE(fitted.fits);
  EXPECT_EQ(fitted.font.pixelSize(), 12);
  EXPECT_TRUE(fitted.flags & Qt::TextWrapAnywhere);
}

TEST(FitTight, WrapsAtBlanksAndKeepsTheLinesInsideTheBox) {
  QFont font(kNarrowFamily);
  struct Case {
    const char* name;
    const char* text;
    QSizeF box;
    int lines;
  };
  const Case cases[] = {
      {"one line when it fits", "Excuse me.", {400, 60}, 1},
      {"three lines in a narrow bubble", "Hey, Zhang Peng. We have a new classroom.", {316, 110}, 3},
  };
  for (const Case& c : cases) {
    // Here the size may only range from 34 down to 30 pixels.
    const TightText t = fitTight(c.text, c.box, font, 34, 30);
    ASSERT_TRUE(t.fits) << c.name;
    EXPECT_EQ(t.lines.size(), c.lines) << c.name;
    EXPECT_EQ(t.lines.join(' '), QString(c.text)) << c.name;  // no word is lost or split
    const QFontMetricsF m(t.font);
    for (const QString& line : t.lines) EXPECT_LE(m.horizontalAdvance(line), c.box.width()) << c.name;
    // The height of n lines is n − 1 line steps between baselines plus one line's ascent and
    // descent; three lines, for example, take two steps plus one full line.
    EXPECT_LE((t.lines.size() - 1) * t.lineStep + m.ascent() + m.descent(), c.box.height() + 0.01) << c.name;
  }
  // a word wider than the box is never split
  EXPECT_TRUE(wrapWords("classroom", 10, font).isEmpty());
  EXPECT_FALSE(fitTight("classroom", QSizeF(10, 100), font, 20, 12).fits);
}

}  // namespace
}  // namespace contentgen
