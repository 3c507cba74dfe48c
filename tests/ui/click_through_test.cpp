#include "tests/ui/ui_fixture.h"
#include "ui/design_parser.h"

namespace {

// A page picture at 20,30 with a hotspot, a button over a second hotspot, and a page-wide catcher
// added last, so it lies over everything on the page (as the exercise catchers of the book do).
constexpr const char* kCatcherForm =
    "window CatcherForm rect=0,0,500,400\n"
    "PicBox 图片框底图2 rect=20,30,400,300\n"
    "TransLabel 透明标签页二_1 parent=图片框底图2 rect=50,40,100,30 on.mouseDown=onHotspot\n"
    "TransLabel 透明标签页二_2 parent=图片框底图2 rect=200,40,100,30 on.mouseDown=onHotspot\n"
    "SuperBtn 超级按钮_盖 parent=图片框底图2 rect=200,40,60,30 disabled=1 on.clicked=onButton\n"
    "TransLabel 透明标签练一练是否错误二_1 parent=图片框底图2 rect=0,0,400,300 disabled=1 on.mouseDown=onCatch\n";

class ClickThroughTest : public UiTest {
 protected:
  void SetUp() override {
    ui::registerDesign(ui::parseDesign(kCatcherForm, "test"));
    ASSERT_TRUE(ui::loadWindow("CatcherForm"));
    form_ = ui::windowId("CatcherForm");
    for (const char* handler : {"onHotspot", "onButton", "onCatch"}) logging(handler);
  }

  ui::Control& catcher() { return ui::control(form_, "透明标签练一练是否错误二_1"); }

  ui::WindowId form_ = 0;
};

TEST_F(ClickThroughTest, OnlyAShownEnabledCatcherTakesTheClicksOverTheHotspots) {
  struct Case {
    bool visible;
    bool disabled;
    const char* heard;  // by a press at window point 100,80: hotspot 1 at 30,10 inside it
  };
  // The cases run in turn on one window, so each also checks that the view follows the change.
  const Case cases[] = {
      {true, true, "onHotspot 透明标签页二_1 30,10 k0 c0"},  // as designed
      {true, false, "onCatch 透明标签练一练是否错误二_1 80,50 k0 c0"},
      {true, true, "onHotspot 透明标签页二_1 30,10 k0 c0"},
      {false, false, "onHotspot 透明标签页二_1 30,10 k0 c0"},
      {false, true, "onHotspot 透明标签页二_1 30,10 k0 c0"},
      {true, false, "onCatch 透明标签练一练是否错误二_1 80,50 k0 c0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.visible ? "shown" : "hidden") + (c.disabled ? ", disabled" : ", enabled"));
    catcher().setVisible(c.visible);
    catcher().setDisabled(c.disabled);
    log.clear();
    pupil.mouseDown(form_, 100, 80);
    EXPECT_EQ(log, std::vector<std::string>{c.heard});
  }
}

// A disabled control that hides what lies beneath (a button here) still takes the click away
// from it: only a transparent label lets clicks through.
TEST_F(ClickThroughTest, ADisabledButtonKeepsTheHotspotBeneathItFromTheClick) {
  pupil.click(form_, 240, 80);  // on the button, over hotspot 2
  EXPECT_TRUE(log.empty());
  pupil.mouseDown(form_, 300, 80);  // hotspot 2 beside the button
  EXPECT_EQ(log, std::vector<std::string>{"onHotspot 透明标签页二_2 80,10 k0 c0"});
}

}  // namespace
