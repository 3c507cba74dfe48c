#include <gtest/gtest.h>

#include <vector>

#include "ui/animation/motion_path.h"

namespace {

using ui::MotionPath;
using ui::Offset;

MotionPath path(std::vector<int> values) {
  auto parsed = MotionPath::parse(values);
  EXPECT_TRUE(parsed.has_value());
  return parsed.value_or(*MotionPath::parse(std::vector<int>{0, 0, 0}));
}

void expectNear(Offset expected, Offset actual, double tolerance = 0.5) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(MotionPath, StraightSegmentsFollowOneAnother) {
  const MotionPath p = path({0, 100, 0, 0, 100, 100});
  EXPECT_DOUBLE_EQ(p.length(), 200);
  expectNear({0, 0}, p.pointAt(0));
  expectNear({50, 0}, p.pointAt(50));
  expectNear({100, 50}, p.pointAt(150));  // the second segment starts where the first ended
  EXPECT_EQ(p.pointAt(200), (Offset{100, 100}));
  EXPECT_EQ(p.pointAt(1e9), (Offset{100, 100}));
  EXPECT_EQ(p.pointAt(-5), (Offset{0, 0}));
}

TEST(MotionPath, CurveBendsTowardItsControlAndEndsExactly) {
  const MotionPath p = path({1, 0, -500, 0, 600});
  EXPECT_EQ(p.end(), (Offset{0, 600}));
  EXPECT_EQ(p.pointAt(p.length()), (Offset{0, 600}));
  // It rises first (toward the control above) and then falls past the start.
  EXPECT_LT(p.pointAt(100).y, -90);
  double highest = 0;
  for (double d = 0; d <= p.length(); d += 1) highest = std::min(highest, p.pointAt(d).y);
  EXPECT_NEAR(highest, -156.25, 0.5);  // the top of this quadratic curve
  EXPECT_NEAR(p.length(), 156.25 * 2 + 600, 1.0);
}

TEST(MotionPath, CurvesAreTravelledAtAnEvenSpeed) {
  // A curve that lies on a line but whose parameter runs unevenly: half the distance is x = 50,
  // where the curve's parameter alone would give x = 70.
  const MotionPath p = path({1, 90, 0, 100, 0});
  EXPECT_NEAR(p.length(), 100, 0.01);
  expectNear({50, 0}, p.pointAt(50));
  expectNear({25, 0}, p.pointAt(25));
}

TEST(MotionPath, CurveAfterALineStartsWhereTheLineEnded) {
  const MotionPath p = path({0, 0, 100, 1, 50, 100, 100, 100});
  EXPECT_NEAR(p.length(), 200, 0.01);  // the control on the line: still a straight run
  expectNear({50, 100}, p.pointAt(150));
}

TEST(MotionPath, MalformedPathsAreRefused) {
  const std::vector<std::vector<int>> bad = {
      {}, {0}, {0, 5}, {1, 1, 2, 3}, {2, 1, 1}, {-1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 1, 2, 3, 4}};
  for (const auto& values : bad) EXPECT_FALSE(MotionPath::parse(values).has_value()) << values.size();
}

}  // namespace
