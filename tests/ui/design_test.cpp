/*
 * Checks the design layer: the embedded TestForm must parse into exactly the window and control
 * properties listed, every embedded form must be registered under its file's name, and loading a
 * window must turn its design into live controls. A design is plain data, so code can extend it
 * between parseDesign and registerDesign. Malformed text, including badly signed or out-of-range
 * numbers, must throw FatalError whose message contains the expected text, while the int extremes
 * and hexadecimal are read. Pictures are resolved by asset name through the function given to
 * setPictureSource when a window loads; each picture test clears that source at its end so later
 * tests start without it.
 */
#include <array>
#include <cstdint>

#include "tests/ui/ui_fixture.h"
#include "ui/design.h"
#include "ui/design_parser.h"
#include "ui/embedded_forms.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(UiTest, TheEmbeddedTestFormHasEveryControlAsDesigned) {
  const ui::WindowDesign& d = ui::design("TestForm");
  EXPECT_EQ(d.title, "测试窗口");
  // Braces wrap the four fields in std::array so one comparison checks the whole rectangle and
  // prints all four numbers on failure.
  EXPECT_EQ((std::array{d.left, d.top, d.width, d.height}), (std::array{10, 20, 640, 480}));
  // ASSERT rather than EXPECT, because bindings[0] on the next line would read past the end of an
  // empty vector.
  ASSERT_EQ(d.bindings.size(), 2u);
  EXPECT_EQ(d.bindings[0], (ui::Binding{ui::Event::Created, "onTestCreated"}));
  // The exact count makes a control added to or dropped from the embedded form fail here.
  ASSERT_EQ(d.controls.size(), 27u);

  const ui::ControlDesign& hotspot = *d.find("透明标签页74_1");
  EXPECT_EQ(hotspot.kind, ui::Kind::TransLabel);
  EXPECT_EQ(hotspot.parent, "图片框_底图");
  EXPECT_EQ((std::array{hotspot.left, hotspot.top, hotspot.width, hotspot.height}), (std::array{10, 10, 100, 30}));
  // The tag is kept as the string written in the design, not as a number.
  EXPECT_EQ(hotspot.tag, "74");
  EXPECT_EQ(hotspot.caption, "Hello");
  EXPECT_EQ(hotspot.cursor, ui::Cursor::Hand);
  EXPECT_EQ(hotspot.bindings, (std::vector<ui::Binding>{{ui::Event::MouseDown, "onHotspot"}}));

  const ui::ControlDesign& combo = *d.find("组合框_课程");
  // Each item pairs its text with an integer value; the values need not follow the positions (the
  // third item carries 9).
  EXPECT_EQ(combo.items, (std::vector<ui::ComboItem>{{"Unit 1", 1}, {"Unit 2", 2}, {"单词表", 9}}));
  EXPECT_EQ(combo.currentIndex, 0);

  // A control placed on a page records both its parent page control and the page index, here page
  // 1 of the two declared on 高级选择夹1.
  const ui::ControlDesign& onPage = *d.find("图片框底图2");
  EXPECT_EQ(onPage.parent, "高级选择夹1");
  EXPECT_EQ(onPage.page, 1);
  EXPECT_EQ(d.find("高级选择夹1")->pageCount, 2);
  EXPECT_EQ(d.find("标签_显示翻译")->font, (ui::FontSpec{"宋体", 15}));
  EXPECT_EQ(d.find("编辑框_错误记录")->textColour, ui::rgb(255, 0, 0));
  // The content keeps the \r\n line break exactly as stored.
  EXPECT_EQ(d.find("超级编辑框说明")->content, "第一行\r\n第二行");
  EXPECT_FALSE(d.find("透明标签_隐藏")->visible);
  EXPECT_TRUE(d.find("超级按钮_禁用")->disabled);
  EXPECT_EQ(d.find("时钟1")->interval, 50);

  // Ids are unique in the program, the window's own included.
  std::vector<ui::ControlId> ids{d.ownControlId};
  for (const auto& c : d.controls) ids.push_back(c.id);
  // Sorting puts equal ids next to each other, so adjacent_find returns end only when no id
  // repeats.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(UiTest, EveryEmbeddedFormIsRegisteredUnderItsWindowName) {
  ASSERT_FALSE(ui::embeddedForms().empty());
  for (const ui::EmbeddedForm& form : ui::embeddedForms()) {
    std::string name(form.fileName);
    // The window name is the file name without its .form suffix: a file X.form must give a design
    // named X.
    name.erase(name.size() - std::string_view(".form").size());
    const ui::WindowDesign* d = ui::findDesign(name);
    ASSERT_NE(d, nullptr) << form.fileName;
    EXPECT_EQ(d->name, name) << "a form's window is named after its file";
  }
}

TEST_F(UiTest, LoadingBuildsTheModelFromTheDesign) {
  const ui::WindowId form = loadTestForm();
  // The model's parent() is a pointer to the parent control, so the check compares addresses.
  const ui::Control& hotspot = ui::control(named("透明标签页74_1"));
  EXPECT_EQ(hotspot.parent(), &ui::control(named("图片框_底图")));
  EXPECT_EQ(hotspot.caption(), "Hello");
  // The window is itself a control of kind Window whose caption is the design's title.
  const ui::Control& window = ui::control(ui::windowRef(form));
  EXPECT_EQ(window.kind(), ui::Kind::Window);
  EXPECT_EQ(window.caption(), "测试窗口");
  EXPECT_EQ(window.width(), 640);
  EXPECT_EQ(ui::control(named("组合框_课程")).itemCount(), 3);
  EXPECT_EQ(ui::control(named("超级编辑框说明")).content(), "第一行\r\n第二行");
}

TEST_F(UiTest, ADesignCanBeExtendedInCodeBeforeLoading) {
  ui::WindowDesign d = ui::parseDesign("window Extended rect=0,0,300,200\nPicBox 图片框底图1 rect=0,0,300,200\n", "test");
  // The three hotspots sit at x 10, 20 and 30, each 8 by 8, on the picture at 0,0.
  for (int k = 1; k <= 3; ++k) {
    ui::ControlDesign hotspot;
    hotspot.kind = ui::Kind::TransLabel;
    hotspot.name = "透明标签页6_" + std::to_string(k);
    hotspot.parent = "图片框底图1";
    hotspot.left = 10 * k;
    hotspot.width = hotspot.height = 8;
    hotspot.tag = "6";
    hotspot.bind(ui::Event::MouseDown, "onHotspot");
    d.add(hotspot);
  }
  ui::registerDesign(std::move(d));
  ASSERT_TRUE(ui::loadWindow("Extended"));
  const ui::WindowId w = ui::windowId("Extended");
  // All three added hotspots are found by their shared name prefix.
  EXPECT_EQ(ui::listControls(w, "透明标签页6_", "透明标签", 6, 6).size(), 3u);
  logging("onHotspot");
  // Point 21,1 lies only in the second hotspot (x 20 to 28, the first ends at 18), so its handler
  // gets 1,1 relative to that hotspot.
  pupil.mouseDown(w, 21, 1);
  EXPECT_EQ(log, (Names{"onHotspot 透明标签页6_2 1,1 k0 c0"}));
}

struct BadDesign {
  const char* text;
  const char* message;
};

class BadDesignTest : public UiTest, public ::testing::WithParamInterface<BadDesign> {};

// Reaching FAIL means the bad text was accepted; only a substring of the message is compared, so a
// case may leave out the file name and line prefix.
TEST_P(BadDesignTest, IsFatalNamingTheLine) {
  try {
    ui::parseDesign(GetParam().text, "bad.form");
    FAIL() << "accepted";
  } catch (const ui::FatalError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Among the cases are a first line that is not a window, a rect with three numbers, an unknown
// kind, an open quote, an unknown property or event, a duplicate name, a missing parent or one
// that is no container, page 2 when pages=2 allows only 0 and 1, and text with no window at all.
INSTANTIATE_TEST_SUITE_P(
    Designs, BadDesignTest,
    ::testing::Values(BadDesign{"TransLabel a rect=0,0,1,1", "第1行：第一行应为 window"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1", "第2行：矩形"},
                      BadDesign{"window W\nSpinner a", "未知的组件类型：Spinner"},
                      BadDesign{"window W\nTransLabel a caption=\"open", "引号没有结束"},
                      BadDesign{"window W\nTransLabel a colour=1", "没有属性 colour"},
                      BadDesign{"window W\nTransLabel a on.clack=x", "未知的事件"},
                      BadDesign{"window W\nTransLabel a\nTransLabel a", "bad.form 第3行：窗口“W”中的组件名重复"},
                      BadDesign{"window W\nTransLabel a parent=b", "bad.form 第2行：组件“a”的父组件“b”不存在"},
                      BadDesign{"window W\nTransLabel b\nTransLabel a parent=b", "第3行：组件“a”的父组件“b”不存在或不是容器"},
                      BadDesign{"window W\nPageControl p pages=2\nPicBox a parent=p:2", "第3行：组件“a”的所在页不对"},
                      BadDesign{"window W\nComboBox c item=Unit", "列表项"},
                      BadDesign{"# nothing", "没有窗口"}));

// Numbers: one optional minus, decimal or 0x digits, within int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, BadDesignTest,
    ::testing::Values(BadDesign{"window W\nTransLabel a rect=0,0,1,--5", "不是整数：--5"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,--2147483648", "不是整数：--2147483648"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,-+5", "不是整数：-+5"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,+5", "不是整数：+5"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,0x-5", "不是整数：0x-5"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,2147483648", "不是整数：2147483648"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,-2147483649", "不是整数：-2147483649"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,5a", "不是整数：5a"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,-", "不是整数：-"},
                      BadDesign{"window W\nTransLabel a rect=0,0,1,", "不是整数："}));

// Both ends of int are accepted and 0x digits may follow a minus sign; the Numbers cases reject
// one past each end.
TEST(DesignNumbers, TheExtremesAndHexadecimalAreRead) {
  const ui::WindowDesign d =
      ui::parseDesign("window W\nTransLabel a rect=-2147483648,2147483647,0x10,-0x10\n", "numbers.form");
  ASSERT_EQ(d.controls.size(), 1u);
  // 2147483648 does not fit int, so the literal needs LL to keep its negation an exact,
  // well-defined value for the comparison.
  EXPECT_EQ(d.controls[0].left, -2147483648LL);
  EXPECT_EQ(d.controls[0].top, 2147483647);
  EXPECT_EQ(d.controls[0].width, 16);
  EXPECT_EQ(d.controls[0].height, -16);
}

TEST_F(UiTest, PicturesAreResolvedByAssetNameWhenTheWindowLoads) {
  // Static, so the span returned from the lambda still points at live bytes after it returns and
  // while the control holds them.
  static const std::array<std::uint8_t, 4> page{1, 2, 3, 4};
  ui::setPictureSource([](std::string_view asset) -> std::span<const std::uint8_t> {
    if (asset == "test-page") return page;
    return {};
  });
  loadTestForm();
  const ui::PictureBytes& p = ui::control(named("图片框_底图")).picture();
  EXPECT_EQ(p.bytes().data(), page.data());  // the built-in bytes themselves, not a copy
  EXPECT_TRUE(ui::missingPictures().empty());
  // Clearing the source keeps later tests from resolving pictures through this lambda.
  ui::setPictureSource({});
}

TEST_F(UiTest, UnknownAssetNamesAreNotedForTheContentChecks) {
  // Every name resolves to no bytes, so the picture stays empty and its asset name is recorded
  // once for later checks.
  ui::setPictureSource([](std::string_view) { return std::span<const std::uint8_t>(); });
  loadTestForm();
  EXPECT_TRUE(ui::control(named("图片框_底图")).picture().empty());
  EXPECT_EQ(ui::missingPictures(), (Names{"test-page"}));
  ui::setPictureSource({});
}

}  // namespace
