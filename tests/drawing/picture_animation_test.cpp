/*
 * Checks AnimatedPicture against GIFs made by testing_support::gif, telling frames apart by the
 * colour at one pixel. Delays stored in hundredths of a second come back in milliseconds. frameAt
 * maps an elapsed time to a frame within the loop, and a picture that has used up its passes stays
 * on its last frame.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "encoded_images.h"
#include "ui/pictures/animated_picture.h"

namespace {

using testing_support::gif;

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// Each test frame is one solid colour, so a single pixel identifies it.
QColor shown(const ui::AnimatedPicture& animation, std::int64_t ms) {
  return QColor(animation.frameAt(ms).image().pixel(2, 2));
}

TEST(AnimatedPicture, ReadsEveryFrameWithItsDelay) {
  const auto animation = ui::AnimatedPicture::load(gif(6, 4, {{kRed, 10}, {kGreen, 20}, {kBlue, 30}}));
  ASSERT_EQ(animation.frameCount(), 3);
  EXPECT_EQ(animation.width(), 6);
  EXPECT_EQ(animation.height(), 4);
  // 10 hundredths become 100 ms; the cycle is 100 + 200 + 300.
  EXPECT_EQ(animation.delayMs(0), 100);
  EXPECT_EQ(animation.delayMs(2), 300);
  EXPECT_EQ(animation.cycleMs(), 600);
  // The default loop count of 0 means play forever, which passes reports as -1.
  EXPECT_EQ(animation.passes(), -1);
  // An index past the last frame gives a null frame, and an index below 0 gives a delay of 0.
  EXPECT_TRUE(animation.frame(3).isNull());
  EXPECT_EQ(animation.delayMs(-1), 0);
}

TEST(AnimatedPicture, FrameFollowsTheElapsedTimeAndLoops) {
  const auto animation = ui::AnimatedPicture::load(gif(6, 4, {{kRed, 10}, {kGreen, 20}, {kBlue, 30}}));
  // Negative times show the first frame. 6,000,150 is 10,000 whole 600 ms cycles plus 150, which
  // falls in green's 100 to 299 ms range.
  const std::pair<std::int64_t, QColor> expected[] = {
      {-5, kRed}, {0, kRed}, {99, kRed}, {100, kGreen}, {299, kGreen}, {300, kBlue},
      {599, kBlue}, {600, kRed}, {6'000'150, kGreen}};
  for (const auto& [ms, colour] : expected) {
    SCOPED_TRACE(ms);
    EXPECT_EQ(shown(animation, ms), colour);
  }
}

TEST(AnimatedPicture, StopsOnTheLastFrameAfterItsPasses) {
  // No looping block: one pass. A loop count of 1: two passes.
  const auto once = ui::AnimatedPicture::load(gif(4, 4, {{kRed, 10}, {kGreen, 10}}, -1));
  EXPECT_EQ(once.passes(), 1);
  // One pass takes 200 ms, so at 250 ms the play is over and the last frame stays.
  EXPECT_EQ(shown(once, 150), kGreen);
  EXPECT_EQ(shown(once, 250), kGreen);

  const auto twice = ui::AnimatedPicture::load(gif(4, 4, {{kRed, 10}, {kGreen, 10}}, 1));
  EXPECT_EQ(twice.passes(), 2);
  // A loop count of 1 gives two passes: 250 ms is 50 ms into the second pass (red), and 450 ms is
  // past both passes' 400 ms (green).
  EXPECT_EQ(shown(twice, 250), kRed);
  EXPECT_EQ(shown(twice, 450), kGreen);
}

TEST(AnimatedPicture, TooShortDelaysShowForATenthOfASecond) {
  // Both 0 and 1 hundredths become 100 ms.
  const auto animation = ui::AnimatedPicture::load(gif(4, 4, {{kRed, 0}, {kGreen, 1}}));
  EXPECT_EQ(animation.delayMs(0), 100);
  EXPECT_EQ(animation.delayMs(1), 100);
}

TEST(AnimatedPicture, StillPictureIsOneFrame) {
  QImage image(5, 5, QImage::Format_RGB32);
  image.fill(kBlue);
  const ui::AnimatedPicture still{ui::Picture(image)};
  EXPECT_EQ(still.frameCount(), 1);
  EXPECT_EQ(shown(still, 12345), kBlue);

  // A PNG loads as a single frame with its own size.
  const auto loaded = ui::AnimatedPicture::load(testing_support::encode(image, "PNG"));
  EXPECT_EQ(loaded.frameCount(), 1);
  EXPECT_EQ(loaded.width(), 5);
}

TEST(AnimatedPicture, UnreadableDataIsNull) {
  // A valid header followed by too few bytes cannot be read, so the result is null.
  const testing_support::Bytes noise{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
  EXPECT_TRUE(ui::AnimatedPicture::load(noise).isNull());
  EXPECT_TRUE(ui::AnimatedPicture::load({}).isNull());
  EXPECT_TRUE(ui::AnimatedPicture{}.frameAt(0).isNull());
  EXPECT_TRUE(ui::AnimatedPicture{ui::Picture{}}.isNull());
}

}  // namespace
