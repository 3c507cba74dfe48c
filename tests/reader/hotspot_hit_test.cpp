/*
 * Checks hitsLabel against the bounds of one hotspot, given as left, right, top and bottom, with a
 * table of presses around its edges. GetParam hands each case to the single test, and PrintTo
 * names the case by its description.
 */
#include "reader/hotspot_hit.h"

#include <gtest/gtest.h>

namespace reader {
namespace {

struct HitCase {
  const char* what;
  int x, y;
  bool hit;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

class HotspotHitTest : public ::testing::TestWithParam<HitCase> {};

// "我的书包在哪？" on the first spread: left 100, top 144, 136 × 31.
constexpr LabelBounds kSchoolbag{100, 236, 144, 175};

TEST_P(HotspotHitTest, JudgesAClickAgainstOneHotspot) {
  const HitCase& c = GetParam();
  EXPECT_EQ(hitsLabel(c.x, c.y, kSchoolbag), c.hit);
}

// Together the cases pin the rule: left < x < right and top − 9 ≤ y < bottom. So 101 and 235 hit
// while 100 and 236 miss; 174 hits and 175 misses; 135 hits while 134, ten above 144, misses.
INSTANTIATE_TEST_SUITE_P(
    Edges, HotspotHitTest,
    ::testing::Values(HitCase{"the middle", 168, 159, true},
                      HitCase{"on the left edge", 100, 159, false},
                      HitCase{"one pixel inside the left edge", 101, 159, true},
                      HitCase{"on the right edge", 236, 159, false},
                      HitCase{"one pixel inside the right edge", 235, 159, true},
                      HitCase{"on the bottom edge", 168, 175, false},
                      HitCase{"one pixel above the bottom edge", 168, 174, true},
                      HitCase{"on the top edge", 168, 144, true},
                      HitCase{"nine pixels above the top", 168, 135, true},
                      HitCase{"ten pixels above the top", 168, 134, false},
                      HitCase{"above the top but left of the hotspot", 99, 140, false},
                      HitCase{"left of the page", -5, 159, false}));

}  // namespace
}  // namespace reader
