#include "app/scroll_rules.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct TitleCase {
  int x, canvasWidth, textWidth, expected;
};

TEST(TitleScroll, MovesLeftUntilTheRightEndReachesTheEdgeThenRestartsAtTen) {
  const TitleCase cases[] = {
      {0, 118, 180, -1},     // the first tick of a wide title
      {-61, 118, 180, -62},  // right end still one pixel beyond the edge
      {-62, 118, 180, 10},   // right end on the edge: back to 10
      {10, 118, 180, 9},     // and off again
      {10, 118, 108, 10},    // a title that fits from x = 10 stays there
      {10, 118, 107, 10},
      {0, 118, 118, 10},     // exactly as wide as the canvas, at 0: on the edge
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(nextTitleX(c.x, c.canvasWidth, c.textWidth), c.expected)
        << "x " << c.x << ", canvas " << c.canvasWidth << ", text " << c.textWidth;
  }
}

TEST(BannerSwing, TurnsRightWhereTheRightEndMeetsTheEdgeAndLeftAtFive) {
  EXPECT_EQ(bannerStepLeft(0, 360, 500).x, -1);
  EXPECT_FALSE(bannerStepLeft(0, 360, 500).turn);
  EXPECT_FALSE(bannerStepLeft(-138, 360, 500).turn);  // goes to −139: one pixel short
  EXPECT_TRUE(bannerStepLeft(-139, 360, 500).turn);   // goes to −140 = 360 − 500
  EXPECT_EQ(bannerStepRight(3).x, 4);
  EXPECT_FALSE(bannerStepRight(3).turn);
  EXPECT_TRUE(bannerStepRight(4).turn);
  EXPECT_EQ(bannerStepRight(4).x, 5);
}

TEST(BannerSwing, ANarrowBannerTurnsInsteadOfRunningOffToTheLeft) {
  // 300 wide in a 360 canvas: its right end is inside the edge already.
  const BannerStep step = bannerStepLeft(0, 360, 300);
  EXPECT_EQ(step.x, -1);
  EXPECT_TRUE(step.turn);
}

}  // namespace
}  // namespace app
