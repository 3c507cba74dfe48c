/*
 * Checks the model side of control properties: tag numbers read from text, geometry writes that
 * are clamped or kept, properties refused on the wrong control kind, combo items out of range,
 * access after a window closes, and progress and page bounds. Most tests load the fixture's
 * TestForm and reach controls by name, and each refused access is expected to raise
 * ui::FatalError.
 */
#include <climits>

#include "tests/ui/ui_fixture.h"
#include "ui/tag.h"

namespace {

struct TagCase {
  const char* text;
  int value;
};

class TagNumberTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagNumberTest, ReadsLeadingDigits) { EXPECT_EQ(ui::tagNumber(GetParam().text), GetParam().value); }

// Leading blanks and one sign are taken, reading stops at the first non-digit ("9 0" gives 9), no
// digits give 0, and values past the int range saturate at INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Tags, TagNumberTest,
                         ::testing::Values(TagCase{"74", 74}, TagCase{"", 0}, TagCase{"abc", 0},
                                           TagCase{"12abc", 12}, TagCase{" 7", 7}, TagCase{"-3", -3},
                                           TagCase{"+5", 5}, TagCase{"-", 0}, TagCase{"9 0", 9},
                                           TagCase{"090", 90}, TagCase{"99999999999", INT_MAX},
                                           TagCase{"-99999999999", INT_MIN}));

struct ClampCase {
  const char* property;
  int written;
  int stored;
};

class ClampTest : public UiTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, WritesAreClamped) {
  loadTestForm();
  ui::Control& c = ui::control(named("透明标签页74_1"));
  const std::string p = GetParam().property;
  if (p == "left") c.setLeft(GetParam().written);
  if (p == "top") c.setTop(GetParam().written);
  if (p == "width") c.setWidth(GetParam().written);
  if (p == "height") c.setHeight(GetParam().written);
  // Reads back through the getter that matches the property; any name other than left, top or
  // width reads the height.
  const int stored = p == "left" ? c.left() : p == "top" ? c.top() : p == "width" ? c.width() : c.height();
  EXPECT_EQ(stored, GetParam().stored);
}

// Negative width or height stores 0; coordinates and sizes past 32627 in magnitude store ±32627,
// while values within the bounds, such as left −5, are kept.
INSTANTIATE_TEST_SUITE_P(Geometry, ClampTest,
                         ::testing::Values(ClampCase{"width", -5, 0}, ClampCase{"height", -1, 0},
                                           ClampCase{"width", 40000, 32627}, ClampCase{"left", 40000, 32627},
                                           ClampCase{"left", -40000, -32627}, ClampCase{"top", -32627, -32627},
                                           ClampCase{"top", 32628, 32627}, ClampCase{"height", 32627, 32627},
                                           ClampCase{"left", -5, -5}));

TEST_F(UiTest, GeometryReachesTheWidget) {
  loadTestForm();
  // std::nullopt for the top and −1 for the width both leave the loaded values, so only left and
  // height change.
  ui::moveControl(named("透明标签页74_1"), 30, std::nullopt, -1, 44);
  const ui::Control& c = ui::control(named("透明标签页74_1"));
  EXPECT_EQ(c.left(), 30);
  EXPECT_EQ(c.top(), 10);  // kept
  EXPECT_EQ(c.width(), 100);  // −1 keeps
  EXPECT_EQ(c.height(), 44);
}

TEST_F(UiTest, KindSpecificPropertiesRejectOtherKinds) {
  loadTestForm();
  EXPECT_THROW(ui::control(named("时钟1")).setCaption("x"), ui::FatalError);
  EXPECT_THROW(ui::control(named("透明标签页74_1")).setContent("x"), ui::FatalError);
  EXPECT_THROW(ui::control(named("编辑框_答案")).currentPage(), ui::FatalError);
  EXPECT_THROW((void)ui::control(named("图片框_底图")).checked(), ui::FatalError);
  EXPECT_THROW(ui::itemValue(named("透明标签页74_1"), 0), ui::FatalError);
  // A reference of the wrong kind is refused as well.
  ui::ControlRef wrong = named("透明标签页74_1");
  // Changing only the kind makes the reference disagree with the control it names, which
  // ui::control also rejects.
  wrong.kind = ui::Kind::SuperBtn;
  EXPECT_THROW(ui::control(wrong), ui::FatalError);
}

TEST_F(UiTest, ComboItemsOutsideTheListGiveMinusOneAndEmpty) {
  loadTestForm();
  const ui::ControlRef combo = named("组合框_课程");
  EXPECT_EQ(ui::itemValue(combo, -1), -1);
  EXPECT_EQ(ui::itemText(combo, -1), "");
  // Index 2 is valid and 3 is not, so the combo holds three items; −1 and 3 read as value −1 with
  // empty text rather than failing.
  EXPECT_EQ(ui::itemValue(combo, 3), -1);
  EXPECT_EQ(ui::itemText(combo, 3), "");
  EXPECT_EQ(ui::itemValue(combo, 2), 9);
  EXPECT_EQ(ui::itemText(combo, 2), "单词表");
  // Selecting past the end is fatal, but −1 is accepted as no selection, and its item then reads
  // as −1.
  EXPECT_THROW(ui::control(combo).setCurrentIndex(3), ui::FatalError);
  ui::control(combo).setCurrentIndex(-1);
  EXPECT_EQ(ui::itemValue(combo, ui::control(combo).currentIndex()), -1);
}

TEST_F(UiTest, PropertiesOfAnUnloadedWindowAreFatal) {
  const ui::WindowId form = loadTestForm();
  const ui::ControlRef label = named("透明标签页74_1");
  // After closing, the earlier reference names an unloaded window: reading through it fails with
  // this exact message, and listing the closed window's controls fails too.
  ui::closeWindow(form);
  try {
    ui::control(label).caption();
    FAIL() << "no error";
  } catch (const ui::FatalError& e) {
    EXPECT_STREQ(e.what(), "未载入欲访问窗口组件所在的窗口");
  }
  EXPECT_THROW(ui::listControls(form), ui::FatalError);
}

TEST_F(UiTest, ProgressAndPagesStayInRange) {
  loadTestForm();
  ui::Control& bar = ui::control(named("进度条_时间"));
  EXPECT_EQ(bar.position(), 120);
  // The bar loads at 120, which is also its top: 121 stores 120 and −3 stores 0.
  bar.setPosition(121);
  EXPECT_EQ(bar.position(), 120);
  bar.setPosition(-3);
  EXPECT_EQ(bar.position(), 0);
  // Out-of-range pages are fatal instead of clamped like the bar's position.
  EXPECT_THROW(ui::control(named("高级选择夹1")).setCurrentPage(2), ui::FatalError);
  EXPECT_THROW(ui::control(named("高级选择夹1")).setCurrentPage(-1), ui::FatalError);
}

}  // namespace
