#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <QImage>
#include <QPainter>

#include "ui/pictures/resample.h"

namespace {

// A picture with soft and hard edges: a diagonal gradient under a few solid blocks.
QImage scene(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(255 * x / width, 255 * y / height, 255 * (x + y) / (width + height)));
  QPainter p(&image);
  p.fillRect(width / 8, height / 8, width / 4, height / 3, QColor(200, 30, 40));
  p.fillRect(width / 2, height / 2, width / 3, height / 4, QColor(20, 60, 210));
  return image;
}

// The largest difference of any channel, and the mean over all of them.
struct Difference {
  int largest = 0;
  double mean = 0;
};

Difference difference(const QImage& a, const QImage& b) {
  Difference d;
  double total = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                    std::abs(qAlpha(p) - qAlpha(q))}) {
        d.largest = std::max(d.largest, c);
        total += c;
      }
    }
  }
  d.mean = total / (4.0 * a.width() * a.height());
  return d;
}

struct Scaling {
  const char* name;
  int fromWidth, fromHeight, toWidth, toHeight;
};

class ResampledLikeQtsSmoothScale : public ::testing::TestWithParam<Scaling> {};

// Qt's own smooth scale is the picture a pupil saw before; ours may differ at hard edges by a
// little, never by a shifted edge or a wrong colour.
TEST_P(ResampledLikeQtsSmoothScale, AtTheSizeAskedWithTheSamePicture) {
  const Scaling s = GetParam();
  const QImage source = scene(s.fromWidth, s.fromHeight, QImage::Format_RGB32);
  const QImage ours = ui::pictures::resampled(source, s.toWidth, s.toHeight);
  ASSERT_EQ(ours.size(), QSize(s.toWidth, s.toHeight));
  EXPECT_EQ(ours.format(), QImage::Format_RGB32);
  const QImage qts = source.scaled(s.toWidth, s.toHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
  const Difference d = difference(ours, qts);
  EXPECT_LT(d.mean, 1.0);
  EXPECT_LE(d.largest, 48);  // a block's edge one pixel off differs by over a hundred
}

INSTANTIATE_TEST_SUITE_P(
    Scalings, ResampledLikeQtsSmoothScale,
    ::testing::Values(Scaling{"SpreadToTheWindow", 1075, 765, 800, 540},
                      Scaling{"SpreadToAFullScreen", 2150, 1530, 3840, 2080},
                      Scaling{"ShrunkByMoreThanTwo", 400, 300, 90, 70},
                      Scaling{"WiderOnlyAndShorter", 120, 90, 300, 40},
                      Scaling{"OneColumn", 50, 40, 1, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resampled, AFlatColourStaysExactlyThatColour) {
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage flat(37, 23, format);
    flat.fill(QColor(13, 201, 99, 255));
    for (const QSize to : {QSize(10, 7), QSize(64, 50), QSize(37, 100), QSize(1, 1)}) {
      const QImage scaled = ui::pictures::resampled(flat, to.width(), to.height());
      ASSERT_EQ(scaled.size(), to);
      for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) ASSERT_EQ(scaled.pixel(x, y), flat.pixel(0, 0)) << x << "," << y;
    }
  }
}

TEST(Resampled, TransparencyStaysPremultipliedAndInItsPlace) {
  // Left half transparent, right half opaque green: no colour may leak out of the green, and no
  // pixel may be more coloured than it is opaque.
  QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter(&image).fillRect(20, 0, 20, 20, QColor(0, 180, 0));
  const QImage scaled = ui::pictures::resampled(image, 100, 30);
  ASSERT_EQ(scaled.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(qAlpha(scaled.pixel(10, 15)), 0);
  EXPECT_EQ(scaled.pixel(90, 15), qRgb(0, 180, 0));
  for (int x = 0; x < scaled.width(); ++x) {
    const QRgb p = scaled.pixel(x, 15);
    EXPECT_LE(qGreen(p), qAlpha(p)) << x;
  }
}

TEST(Resampled, OtherFormatsComeBackPremultipliedAndNothingGivesNothing) {
  QImage indexed(8, 8, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(250, 10, 10)});
  indexed.fill(0);
  const QImage scaled = ui::pictures::resampled(indexed, 4, 4);
  EXPECT_EQ(scaled.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(scaled.pixel(2, 2), qRgb(250, 10, 10));

  EXPECT_TRUE(ui::pictures::resampled(QImage(), 10, 10).isNull());
  EXPECT_TRUE(ui::pictures::resampled(indexed, 0, 10).isNull());
  EXPECT_TRUE(ui::pictures::resampled(indexed, 10, -1).isNull());
}

}  // namespace
