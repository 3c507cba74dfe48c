/*
 * Tests the picture loaders on encoded sample images. ui::loadPicture decodes at natural size,
 * ui::decodeScaled gives exactly the width and height asked, and ui::pictures::decodeJpeg with
 * jpegDecodeSize covers the JPEG path that decodes at a reduced scale by itself. Most cases encode
 * a two-colour image, then check the size, the pixel format and one sample colour in each half.
 * Other cases cover a GIF's first frame, null results for unreadable or oversized data, a cut-off
 * JPEG, PNG transparency, and copies of a Picture sharing one pixel buffer.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "encoded_images.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_decoders.h"

namespace {

using testing_support::Bytes;

// These are the colours of the two halves of the sample image. expectTwoColours samples them at a
// quarter and at three quarters of the width, away from the edge between the halves.
const QColor kRed(220, 30, 30);
const QColor kBlue(20, 40, 200);

// JPEG is lossy: colours must only come close.
::testing::AssertionResult near(QColor expected, QRgb actual) {
  // The worst single channel decides, not the sum. For example, expected (220, 30, 30) against
  // (210, 35, 28) gives d = max(10, 5, 2) = 10, which passes the tolerance of 12 below.
  const int d = std::max({std::abs(expected.red() - qRed(actual)),
                          std::abs(expected.green() - qGreen(actual)),
                          std::abs(expected.blue() - qBlue(actual))});
  if (d <= 12) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected " << expected.name().toStdString() << ", got "
         << QColor(actual).name().toStdString();
}

// Sample positions are taken relative to the image, so the same check works at any decoded size.
// At 23 × 17 it reads (5, 8) for red and (17, 8) for blue.
void expectTwoColours(const ui::Picture& picture) {
  const QImage& image = picture.image();
  EXPECT_TRUE(near(kRed, image.pixel(image.width() / 4, image.height() / 2)));
  EXPECT_TRUE(near(kBlue, image.pixel(image.width() * 3 / 4, image.height() / 2)));
}

// This is one test parameter. name becomes the test-name suffix, and make builds the encoded bytes
// afresh each time a test calls it.
struct Encoded {
  const char* name;
  Bytes (*make)();
};

// Both formats encode the same 64 × 48 two-colour image, so one parameterised test checks both
// with the same sizes and colours.
Bytes jpeg() { return testing_support::encode(testing_support::twoColourImage(64, 48, kRed, kBlue), "JPG"); }
Bytes png() { return testing_support::encode(testing_support::twoColourImage(64, 48, kRed, kBlue), "PNG"); }

class EachFormat : public ::testing::TestWithParam<Encoded> {};

TEST_P(EachFormat, LoadsAtNaturalSizeWithItsColours) {
  const ui::Picture picture = ui::loadPicture(GetParam().make());
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 64);
  EXPECT_EQ(picture.height(), 48);
  expectTwoColours(picture);
}

TEST_P(EachFormat, DecodesScaledToExactlyTheSizeAsked) {
  const Bytes bytes = GetParam().make();
  // Smaller (a JPEG scaling factor covers it), not a factor, larger, and one side larger.
  for (const auto& [w, h] : {std::pair{32, 24}, {23, 17}, {100, 90}, {80, 20}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The result must match w × h exactly, whether the size is a JPEG scale of 64 × 48 (32 × 24 is
    // a half) or not.
    const ui::Picture picture = ui::decodeScaled(bytes, w, h);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), w);
    EXPECT_EQ(picture.height(), h);
    expectTwoColours(picture);
  }
}

// The lambda turns each Encoded name into the suffix, giving names such as
// Pictures/EachFormat.LoadsAtNaturalSizeWithItsColours/jpeg.
INSTANTIATE_TEST_SUITE_P(Pictures, EachFormat,
                         ::testing::Values(Encoded{"jpeg", jpeg}, Encoded{"png", png}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPicture, GifGivesItsFirstFrame) {
  // The GIF has two frames, blue then red, and only the blue one may show. GIF is lossless, so the
  // colour is compared exactly.
  const Bytes bytes = testing_support::gif(30, 20, {{kBlue, 10}, {kRed, 10}});
  const ui::Picture picture = ui::loadPicture(bytes);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 30);
  EXPECT_EQ(picture.height(), 20);
  EXPECT_EQ(QColor(picture.image().pixel(15, 10)), kBlue);
}

TEST(LoadPicture, UnreadableDataGivesNull) {
  const Bytes good = png();
  // There are four inputs: half a PNG, the bytes a JPEG starts with followed by nothing decodable,
  // the eight-byte PNG signature alone, and 300 bytes of noise.
  Bytes truncatedPng(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes jpegMarkerThenNoise{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Bytes pngSignatureOnly(good.begin(), good.begin() + 8);
  Bytes noise(300);
  // i * 37 + 11 wrapped to a byte gives a repeatable, varied run: 11, 48, 85, 122, …
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);

  // Both entry points must give null for every input.
  for (const Bytes* bytes : {&truncatedPng, &jpegMarkerThenNoise, &pngSignatureOnly, &noise}) {
    EXPECT_TRUE(ui::loadPicture(*bytes).isNull());
    EXPECT_TRUE(ui::decodeScaled(*bytes, 10, 10).isNull());
  }
  EXPECT_TRUE(ui::loadPicture({}).isNull());
}

TEST(LoadPicture, TruncatedJpegShowsWhatArrivedAtFullSize) {
  // As in any viewer: the decoded part, the rest grey; never a smaller or half-written image.
  const Bytes whole = testing_support::encode(testing_support::twoColourImage(64, 256, kRed, kBlue), "JPG");
  // Only the first 60 % of the bytes is kept. JPEG data runs from the top rows down, so the
  // top-left pixel (10, 10) lies in the part that arrived and must be red, while the size stays 64
  // × 256.
  const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 6 / 10));
  const ui::Picture picture = ui::loadPicture(cut);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 64);
  EXPECT_EQ(picture.height(), 256);
  EXPECT_TRUE(near(kRed, picture.image().pixel(10, 10)));
}

TEST(LoadPicture, RefusesPicturesTooLargeToAllocate) {
  // A valid GIF header claiming 65535 × 65535 pixels: the header alone must not allocate 16 GB.
  Bytes huge = testing_support::gif(1, 1, {{kRed, 10}});
  // Bytes 6 to 9 of a GIF hold the logical screen width and height as two little-endian 16-bit
  // values. Setting all four to 0xFF makes the header claim 65535 × 65535.
  huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
  EXPECT_TRUE(ui::loadPicture(huge).isNull());
}

TEST(LoadPicture, KeepsTransparencyOfPng) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setPixel(1, 1, qRgba(255, 0, 0, 255));
  const ui::Picture picture = ui::loadPicture(testing_support::encode(image, "PNG"));
  ASSERT_FALSE(picture.isNull());
  // A picture with alpha comes back premultiplied. An opaque red pixel reads the same either way,
  // so (1, 1) can be compared exactly.
  EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(qAlpha(picture.image().pixel(5, 5)), 0);
  EXPECT_EQ(picture.image().pixel(1, 1), qRgba(255, 0, 0, 255));
}

TEST(LoadPicture, OpaquePicturesUseTheFastFormat) {
  // Opaque images come back as RGB32 with no alpha channel, unlike the premultiplied format kept
  // for the transparent PNG above.
  EXPECT_EQ(ui::loadPicture(jpeg()).image().format(), QImage::Format_RGB32);
  EXPECT_EQ(ui::loadPicture(png()).image().format(), QImage::Format_RGB32);
}

TEST(Picture, CopiesShareOneImageAndNullIsEmpty) {
  const ui::Picture a = ui::loadPicture(png());
  const ui::Picture b = a;
  EXPECT_TRUE(a.sameImage(b));
  // An equal constBits pointer shows that the pixel buffer is shared, not merely equal.
  EXPECT_EQ(a.image().constBits(), b.image().constBits());

  const ui::Picture none;
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(none.width(), 0);
  EXPECT_TRUE(none.image().isNull());
  EXPECT_TRUE(ui::Picture(QImage()).isNull());
}

TEST(DecodeJpeg, DecodesAtTheScaledSizeItselfWithoutFallingBackToQt) {
  // Asked for 30 × 20, the decoder stops at the smallest factor covering it, here 1/2 of 64 × 48,
  // and returns that size rather than the exact target.
  const QImage image = ui::pictures::decodeJpeg(jpeg(), {30, 20});
  EXPECT_EQ(image.size(), QSize(32, 24));  // 1/2 covers 30 × 20
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  expectTwoColours(ui::Picture(image));
}

TEST(JpegDecodeSize, PicksTheSmallestFastFactorThatCoversTheTarget) {
  using ui::pictures::Size;
  struct Case {
    Size natural, target, expected;
  };
  // Each case gives the natural size, the size asked and the size expected. Only 1, 1/2, 1/4 and
  // 1/8 are chosen, and halved sizes round up: 2150 / 4 = 537.5 → 538 and 1530 / 4 = 382.5 → 383.
  // So 538 × 383 fits 1/4, but 538 × 384 needs 1/2.
  const Case cases[] = {
      {{2150, 1530}, {800, 540}, {1075, 765}},     // the spread shown on the page: 1/2
      {{2150, 1530}, {1075, 765}, {1075, 765}},    // exactly 1/2
      {{2150, 1530}, {1076, 765}, {2150, 1530}},   // just over 1/2: the slower factors are skipped
      {{2150, 1530}, {538, 383}, {538, 383}},      // 1/4, sizes rounded up
      {{2150, 1530}, {538, 384}, {1075, 765}},
      {{2150, 1530}, {3000, 2000}, {2150, 1530}},  // never enlarged by the decoder
      {{2150, 1530}, {0, 540}, {2150, 1530}},      // no target: natural size
      {{64, 48}, {8, 6}, {8, 6}},                  // 1/8 is the smallest factor
      {{64, 48}, {1, 1}, {8, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target.width) + "x" + std::to_string(c.target.height));
    EXPECT_EQ(ui::pictures::jpegDecodeSize(c.natural, c.target), c.expected);
  }
}

}  // namespace
