/*
 * Checks placeCaption against tables of caption texts, hotspot positions and area sizes. One suite
 * uses an 800 × 600 window and the other a 1024 × 768 screen. Each of the six result fields is
 * compared separately, so a failure names the field that differs.
 */
#include "reader/caption_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace reader {
namespace {

// One case holds a label used as the test's printed name, the caption text, its hotspot's left and
// top, the area the bubble must fit in, and the expected placement.
struct PlacementCase {
  const char* what;
  std::string text;
  int hotspotLeft, hotspotTop, areaWidth, areaHeight;
  CaptionPlacement expected;
};

// Makes gtest print a failing case by its label instead of dumping the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

class CaptionPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The tables show the sizing rules. One line is 11 pixels per byte, height 25 and alignMode 1: six
// Chinese characters are 12 bytes, giving 132. Several lines are 10 pixels per byte of the longest
// line and 20 per line, with alignMode 0: a 20-byte line over two lines gives 200 × 40.
TEST_P(CaptionPlacementTest, SizesAndPlacesTheBubble) {
  const PlacementCase& c = GetParam();
  const CaptionPlacement got =
      placeCaption(c.text, c.hotspotLeft, c.hotspotTop, c.areaWidth, c.areaHeight);
  EXPECT_EQ(got.left, c.expected.left);
  EXPECT_EQ(got.top, c.expected.top);
  EXPECT_EQ(got.width, c.expected.width);
  EXPECT_EQ(got.height, c.expected.height);
  EXPECT_EQ(got.alignMode, c.expected.alignMode);
  EXPECT_EQ(got.lineCount, c.expected.lineCount);
}

// {left, top, width, height, alignMode, lineCount}
INSTANTIATE_TEST_SUITE_P(
    Window, CaptionPlacementTest,
    ::testing::Values(
        PlacementCase{"one line of six Chinese characters: 12 bytes, 11 pixels each",
                      "我的书包在哪", 100, 144, 800, 600, {100, 219, 132, 25, 1, 1}},
        PlacementCase{"ASCII counts one byte, Chinese two", "Hi，好", 10, 10, 800, 600,
                      {10, 85, 66, 25, 1, 1}},
        PlacementCase{"past the right edge: pulled left with 20 pixels to spare",
                      "我的书包在哪", 700, 100, 800, 600, {648, 175, 132, 25, 1, 1}},
        PlacementCase{"exactly at the right edge stays", "我的书包在哪", 668, 100, 800, 600,
                      {668, 175, 132, 25, 1, 1}},
        PlacementCase{"near the bottom: above the hotspot", "我的书包在哪", 100, 500, 800,
                      600, {100, 450, 132, 25, 1, 1}},
        PlacementCase{"bottom limit reached exactly stays below", "我的书包在哪", 100, 445,
                      800, 600, {100, 520, 132, 25, 1, 1}},
        PlacementCase{"two lines: 10 pixels per byte of the longer, 20 per line",
                      "abcdefghij\r\n我的书包在哪里呀一二", 50, 100, 800, 600,
                      {50, 150, 200, 40, 0, 2}},
        PlacementCase{"the longer line first counts as well",
                      "我的书包在哪里呀一二\r\nabc\r\nxyz", 50, 100, 800, 600,
                      {50, 150, 200, 60, 0, 3}},
        PlacementCase{"several lines near the bottom go above by their height",
                      "一二三\r\n四五", 100, 450, 800, 600, {100, 360, 60, 40, 0, 2}},
        PlacementCase{"several lines past the right edge", "一二三四五\r\nab", 780, 10, 800,
                      600, {680, 60, 100, 40, 0, 2}},
        PlacementCase{"no text: nothing to see", "", 300, 200, 800, 600,
                      {300, 250, 0, 0, 0, 0}},
        PlacementCase{"a trailing line break adds no line, but its bytes count",
                      "我的书包在哪\r\n", 100, 144, 800, 600, {100, 219, 154, 25, 1, 1}}));

// The same texts against a 1024 × 768 area. At left 700 the caption's right end, 832, stays
// inside, so left stays 700. At left 950 the right end passes 1024, so the caption is pulled to
// 1024 − 132 − 20 = 872.
INSTANTIATE_TEST_SUITE_P(
    FullScreen, CaptionPlacementTest,
    ::testing::Values(
        PlacementCase{"the screen's right edge, not the window's", "我的书包在哪", 700, 100,
                      1024, 768, {700, 175, 132, 25, 1, 1}},
        PlacementCase{"the screen's bottom, not the window's", "我的书包在哪", 100, 500, 1024,
                      768, {100, 575, 132, 25, 1, 1}},
        PlacementCase{"past the screen's right edge", "我的书包在哪", 950, 100, 1024, 768,
                      {872, 175, 132, 25, 1, 1}}));

}  // namespace
}  // namespace reader
