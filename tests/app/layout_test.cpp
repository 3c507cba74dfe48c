/*
 * Checks where the main window's layout puts controls compared with their design rectangles. At
 * 800 × 600 only a few groups move. In full screen on 1024 × 768, positions scale and are
 * truncated. Edit boxes and transparent labels also get their styling. Each test opens the window
 * with clickStart and compares live geometry with mainDesign's record of the same name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell_fixture.h"
#include "ui/kind.h"

namespace app::testing {
namespace {

using LayoutTest = ShellTest;

bool startsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// The defaulted == lets EXPECT_EQ compare live and designed geometry in one check, and operator<<
// prints both on failure.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.left << "," << r.top << " " << r.width << "×" << r.height;
}

Rect geometry(const ui::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
Rect geometry(const ui::ControlDesign& d) { return {d.left, d.top, d.width, d.height}; }

TEST_F(LayoutTest, AtEightHundredBySixHundredOnlyTickBoxesPagePicturesPageTabAndTitleStripMove) {
  clickStart();
  int tickBoxes = 0, pagePictures = 0;
  for (ui::ControlRef ref : ui::listControls(mainWindow())) {
    const ui::Control& c = ui::control(ref);
    const Rect design = geometry(mainDesign(c.name()));
    // This is the full-screen test's centre rule at scale 1. left + 15/2 truncates to left + 7,
    // and top + 16/2 gives top + 8. The size is fixed at 15 × 16.
    if (c.kind() == ui::Kind::CheckBox && startsWith(c.name(), "选择框打钩")) {
      ++tickBoxes;
      EXPECT_EQ(geometry(c), (Rect{design.left + 7, design.top + 8, 15, 16})) << c.name();
    } else if (startsWith(c.name(), "图片框底图")) {
      ++pagePictures;
      EXPECT_EQ(geometry(c), (Rect{0, 0, design.width, design.height})) << c.name();
    } else if (c.name() == "高级选择夹1") {
      // The page tab is set to 4, 0 and sized to the 800 × 600 window, whatever its design says.
      EXPECT_EQ(geometry(c), (Rect{4, 0, 800, 600}));
    } else if (c.name() == "画板1") {
      // The title strip is right-aligned in the 792-wide toolbar with 2 pixels to spare: 792 − 67
      // − 2 = 723.
      EXPECT_EQ(geometry(c), (Rect{792 - 67 - 2, 10, 67, 40}));
    } else {
      // Every control not caught above must sit exactly where the design puts it.
      EXPECT_EQ(geometry(c), design) << c.name();
    }
  }
  // These counts stop the loop from passing vacuously if a prefix matched nothing.
  EXPECT_EQ(tickBoxes, 23);
  EXPECT_EQ(pagePictures, 37);
}

TEST_F(LayoutTest, DesignOffsetsOfThePagePicturesAreUndone) {
  // The design keeps small offsets that the layout resets; make sure there is something to undo.
  int offset = 0;
  for (const ui::ControlDesign& d : ui::design("MainWindow").controls) {
    // The word-list picture is left out. Each of the other 36 must carry an offset inside these
    // ranges.
    if (startsWith(d.name, "图片框底图") && d.name != "图片框底图背单词") {
      EXPECT_GE(d.left, -16) << d.name;
      EXPECT_LE(d.left, 15) << d.name;
      EXPECT_GE(d.top, 44) << d.name;
      EXPECT_LE(d.top, 104) << d.name;
      ++offset;
    }
  }
  // These 36 plus the excluded picture make the 37 page pictures counted in the previous test.
  EXPECT_EQ(offset, 36);
}

TEST_F(LayoutTest, FullScreenOnTenTwentyFourBySevenSixtyEightScalesOnceAndTruncates) {
  // Set before clickStart, so the window is laid out full screen from its creation.
  shellState().fullScreen = 1;
  clickStart();
  // sx = 1.28, sy = (768 − 60) / 540 = 1.3111…
  bool sawLeft100 = false, sawTop100 = false;
  // Labels designed at exactly 100 give exact expectations under truncation: 100 × 1.28 = 128, and
  // 100 × 1.3111 = 131.1, which truncates to 131.
  for (ui::ControlRef ref : ui::listControls(mainWindow(), "透明标签页", "透明标签")) {
    const ui::Control& c = ui::control(ref);
    const ui::ControlDesign& d = mainDesign(c.name());
    if (d.left == 100) {
      EXPECT_EQ(c.left(), 128) << c.name();
      sawLeft100 = true;
    }
    if (d.top == 100) {
      EXPECT_EQ(c.top(), 131) << c.name();
      sawTop100 = true;
    }
  }
  // These prove at least one label had each value, so the checks inside the loop actually ran.
  EXPECT_TRUE(sawLeft100);
  EXPECT_TRUE(sawTop100);

  // Toolbar 1, 536, 792 × 59 scaled; the title strip right-aligned in it.
  EXPECT_EQ(geometry(mainControl("分组框翻页")), (Rect{1, 702, 1013, 77}));
  // 1013 is the scaled toolbar width, 792 × 1.28 = 1013.76 truncated. Subtracting the 67-wide
  // strip and 2 gives 944.
  EXPECT_EQ(mainControl("画板1").left(), 1013 - 67 - 2);
  // A tick box's corner goes to the scaled centre of its design rectangle; its size stays.
  const ui::ControlDesign& tick = mainDesign("选择框打钩10_1");
  const ui::Control& tickBox = mainControl("选择框打钩10_1");
  // The scale applies to the corner plus half the design size, all truncated once at the end. The
  // 15 × 16 size itself does not scale, as the width check shows.
  EXPECT_EQ(tickBox.left(), static_cast<int>(1.28 * tick.left + 1.28 * 15 / 2));
  // 708.0 / 540 is sy written as a double: the 768 height less the 60-pixel band, over the
  // design's 540.
  EXPECT_EQ(tickBox.top(), static_cast<int>(708.0 / 540 * tick.top + 708.0 / 540 * 16 / 2));
  EXPECT_EQ(tickBox.width(), 15);
  // The trainer's buttons and three selectors move but keep their size.
  EXPECT_EQ(geometry(mainControl("超级按钮b_退出背单词")), (Rect{911, 524, 40, 40}));
  EXPECT_EQ(geometry(mainControl("选择框_是否显示中文")), (Rect{627, 128, 161, 24}));
  // The toolbar's own buttons keep their design geometry inside the scaled toolbar.
  EXPECT_EQ(geometry(mainControl("超级按钮_下一页")), (Rect{151, 15, 40, 30}));
}

TEST_F(LayoutTest, EditBoxesGetTheirColourAndFontAndTransparentLabelsLoseTheirCaptions) {
  clickStart();
  // If this design caption were empty, the later check that captions are cleared would prove
  // nothing.
  ASSERT_FALSE(mainDesign("透明标签页二_1").caption.empty()) << "nothing to clear";
  // An empty prefix with a kind lists every control of that kind.
  for (ui::ControlRef ref : ui::listControls(mainWindow(), "", "编辑框")) {
    const ui::Control& c = ui::control(ref);
    EXPECT_EQ(c.backgroundColour(), 0xE080u) << c.name();
    EXPECT_EQ(c.font().face, "宋体") << c.name();
    EXPECT_EQ(c.font().size, 15) << c.name();
  }
  // Every transparent label, whatever its name, must show an empty caption after start-up.
  for (ui::ControlRef ref : ui::listControls(mainWindow(), "", "透明标签")) {
    EXPECT_EQ(ui::control(ref).caption(), "") << ui::control(ref).name();
  }
}

}  // namespace
}  // namespace app::testing
