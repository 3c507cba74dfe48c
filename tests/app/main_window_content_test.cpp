#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/catalogue.h"
#include "shell_fixture.h"
#include "ui/dispatch.h"
#include "ui/kind.h"

namespace app::testing {
namespace {

using MainWindowContentTest = ShellTest;

TEST_F(MainWindowContentTest, HoldsNineHundredSixtySevenControlsCountingItsOwnRecord) {
  clickStart();
  const std::vector<ui::ControlRef> all = ui::listControls(mainWindow());
  // listControls leaves out the window's own record, so one is added to reach 967.
  EXPECT_EQ(all.size() + 1, 967u);

  std::map<std::string, int> byKind;
  // The kind counts below sum to 966, matching all.size(). The whole map is compared, so a new
  // kind fails as surely as a changed count.
  for (ui::ControlRef ref : all) ++byKind[std::string(ui::kindName(ref.kind))];
  const std::map<std::string, int> expected = {
      {"透明标签", 846}, {"图片框", 57}, {"选择框", 24},  {"编辑框", 10},   {"超级按钮", 20}, {"组合框", 3},
      {"高级选择夹", 1}, {"分组框", 1},  {"画板", 1},     {"标签", 1},      {"时钟", 2},
  };
  EXPECT_EQ(byKind, expected);
  // The tab has one page per page picture, the 37 that the layout test counts.
  EXPECT_EQ(mainControl("高级选择夹1").pageCount(), 37);
}

TEST_F(MainWindowContentTest, TheHotspotsOfTheLastSpreadAreFoundByPrefixAndKind) {
  clickStart();
  // Prefix and kind both filter: the same prefix with the tick-box kind must return nothing, as
  // the last check asserts.
  const auto hotspots = ui::listControls(mainWindow(), "透明标签页74_", "透明标签");
  ASSERT_EQ(hotspots.size(), 34u);
  // Each hotspot's tag is the number that appears in its name's prefix.
  for (ui::ControlRef ref : hotspots) EXPECT_EQ(ui::control(ref).tag(), "74") << ui::control(ref).name();
  EXPECT_TRUE(ui::listControls(mainWindow(), "透明标签页74_", "选择框").empty());
}

TEST_F(MainWindowContentTest, PageControlsComeFromTheCatalogueOnceWithTheirBindings) {
  clickStart();
  pupil_.closeFromTitleBar(mainWindow());
  // After a close and a reopen the catalogue-driven creation has run twice, so the counts below
  // would double if controls were appended again.
  clickStart();  // a second load must not append them again
  EXPECT_EQ(ui::listControls(mainWindow(), "透明标签练一练是否错误", "透明标签").size(), 34u);
  EXPECT_EQ(ui::listControls(mainWindow(), "选择框打钩", "选择框").size(), 23u);
  EXPECT_EQ(ui::listControls(mainWindow(), "图片框听录音s", "图片框").size(), 19u);

  const ui::Control& hotspot = mainControl("透明标签页24_18");
  EXPECT_EQ(hotspot.parent()->name(), "图片框底图12");  // page index 11
  EXPECT_EQ(hotspot.cursor(), ui::Cursor::Hand);
  ASSERT_NE(hotspot.handlerFor(ui::Event::MouseDown), nullptr);
  EXPECT_EQ(*hotspot.handlerFor(ui::Event::MouseDown), "onHotspotClick");
  // There is no kind filter here: every control with this prefix must start disabled and route
  // mouse-down to onExerciseClick.
  for (ui::ControlRef ref : ui::listControls(mainWindow(), "透明标签练一练是否错误")) {
    EXPECT_TRUE(ui::control(ref).disabled());
    EXPECT_EQ(*ui::control(ref).handlerFor(ui::Event::MouseDown), "onExerciseClick");
  }
  EXPECT_EQ(*mainControl("选择框打钩10_1").handlerFor(ui::Event::Clicked), "checkTickBox");
  EXPECT_EQ(*mainControl("编辑框20_1").handlerFor(ui::Event::ContentChanged), "checkTypedAnswer");
}

// The catcher of a page lies over everything on it: once enabled and spread over the page it
// takes the clicks meant for the hotspots and tick boxes.
TEST_F(MainWindowContentTest, AnEnabledCatcherTakesTheClicksOfEverythingOnItsPage) {
  std::vector<std::string> heard;
  for (const char* handler : {"onHotspotClick", "onExerciseClick", "checkTickBox"}) {
    ui::registerHandler(handler, [&](const ui::EventArgs&) { heard.push_back(ui::control(ui::eventSource()).name()); });
  }
  clickStart();
  mainControl("高级选择夹1").setCurrentPage(4);  // the page with tick boxes
  const ui::ControlRef hotspot = ui::controlNamed(mainWindow(), "透明标签页10_3");
  const ui::ControlRef tickBox = ui::controlNamed(mainWindow(), "选择框打钩10_1");
  pupil_.mouseDown(hotspot);
  pupil_.click(tickBox);
  // This is the baseline. With the catcher as designed, the hotspot and the tick box each get
  // their own event.
  ASSERT_EQ(heard, (std::vector<std::string>{"透明标签页10_3", "选择框打钩10_1"}));

  // The first catcher under the 10_ prefix, the same number as the hotspot and tick box used here.
  ui::Control& catcher = ui::control(ui::listControls(mainWindow(), "透明标签练一练是否错误10_")[0]);
  // 800 × 540 covers the whole page picture, putting every control on the page beneath the
  // catcher.
  catcher.setGeometry(0, 0, 800, 540);
  catcher.setDisabled(false);
  heard.clear();
  pupil_.mouseDown(hotspot);
  pupil_.click(tickBox);
  // Both events now name the catcher: it sits above the hotspot and the tick box.
  EXPECT_EQ(heard, (std::vector<std::string>{catcher.name(), catcher.name()}));
}

// Spread over the page but disabled, as between exercises, the catcher lets the pupil's click
// through to the hotspot beneath it: the page viewer plays that hotspot's clip.
TEST_F(MainWindowContentTest, ADisabledPageWideCatcherLetsTheClickThroughToTheHotspot) {
  clickStart();
  // Page 0's record supplies the picture that parents its catcher and the clip list that the play
  // is compared with.
  const content::PageRecord& page0 = content::catalogue().page(0);
  ui::Control* catcher = nullptr;
  for (ui::ControlRef ref : ui::listControls(mainWindow(), "透明标签练一练是否错误", "透明标签")) {
    // Matches by parent, not by name; if several catchers match, the last one listed is used.
    if (ui::control(ref).parent()->name() == page0.pictureName) catcher = &ui::control(ref);
  }
  ASSERT_NE(catcher, nullptr);
  catcher->setGeometry(0, 0, 800, 540);
  // Catchers start disabled, as the previous test also requires; spreading one does not enable it.
  ASSERT_TRUE(catcher->disabled());
  const ui::ControlRef hotspot2 = ui::controlNamed(mainWindow(), "透明标签页二_2");

  pupil_.mouseDown(hotspot2);
  // A copy of the recorded plays, taken right after the single mouse-down.
  const auto plays = services_.audio().plays();
  ASSERT_EQ(plays.size(), 1u);
  // Hotspot _2 must play entry 2 of page 0's clip list.
  EXPECT_TRUE(plays[0].isClip(page0.clipList[2]));

  catcher->setDisabled(false);
  pupil_.mouseDown(hotspot2);
  // The count stays at one: the second mouse-down reached the catcher and started no clip.
  EXPECT_EQ(services_.audio().plays().size(), 1u) << "the enabled catcher takes the click";
}

TEST_F(MainWindowContentTest, SectionSelectorListsTheNineSectionsWithValuesOneToNine) {
  clickStart();
  const ui::Control& selector = mainControl("组合框课程选择");
  const char* texts[] = {"Unit 1", "Unit 2", "Unit 3", "Recycle 1", "Unit 4", "Unit 5", "Unit 6", "Recycle 2", "单词表"};
  ASSERT_EQ(selector.itemCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(selector.itemText(i), texts[i]);
    // Values run 1 to 9 in item order. chooseSection passes this value to the catalogue's section
    // lookup.
    EXPECT_EQ(selector.itemValue(i), i + 1);
  }
}

}  // namespace
}  // namespace app::testing
