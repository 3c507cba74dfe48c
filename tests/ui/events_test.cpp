/*
 * Checks how events reach the handlers bound in TestForm. eventSource works only inside a handler
 * and follows nested events back out; a press goes to the topmost shown and enabled control with
 * coordinates relative to it, and a raise by the program obeys the same rule. Changes made by the
 * program raise events only where the shown code expects them (content and page changes do, check
 * and index changes do not). Handlers are registered by name, logging records each call with its
 * control, point, key flags (k) and key code (c), pupil simulates input, and services.timers()
 * advances simulated time.
 */
#include "tests/ui/ui_fixture.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(UiTest, EventSourceOutsideAHandlerIsFatal) {
  try {
    // With no handler running there is no source, so the call throws FatalError instead of
    // returning a control.
    ui::eventSource();
    FAIL() << "no error";
  } catch (const ui::FatalError& e) {
    EXPECT_STREQ(e.what(), "“取事件组件”命令只能在事件处理子程序中使用");
  }
}

TEST_F(UiTest, EventSourceFollowsNestedEvents) {
  loadTestForm();
  ui::registerHandler("onNext", [&](const ui::EventArgs&) {
    log.push_back(ui::control(ui::eventSource()).name());
    // The nested onPage handler sees 高级选择夹1 as its source; once it returns the source is the
    // button again.
    ui::control(named("高级选择夹1")).setCurrentPage(1);  // raises the page's own event
    log.push_back(ui::control(ui::eventSource()).name());
  });
  ui::registerHandler("onPage", [&](const ui::EventArgs&) { log.push_back(ui::control(ui::eventSource()).name()); });
  pupil.click(named("超级按钮_下一页"));
  EXPECT_EQ(log, (Names{"超级按钮_下一页", "高级选择夹1", "超级按钮_下一页"}));
  // The handler state unwinds fully once the outermost handler ends.
  EXPECT_FALSE(ui::insideHandler());
}

TEST_F(UiTest, AFatalErrorInAHandlerReachesTheTest) {
  loadTestForm();
  // Tag 12345 matches no control, so the lookup fails fatally inside the handler; the error leaves
  // through click, and the handler state is still unwound.
  ui::registerHandler("onNext", [](const ui::EventArgs&) { ui::findControlByTag(ui::eventSource().window, 12345); });
  EXPECT_THROW(pupil.click(named("超级按钮_下一页")), ui::FatalError);
  EXPECT_FALSE(ui::insideHandler());
}

TEST_F(UiTest, ABindingWithoutARegisteredHandlerDoesNothing) {
  loadTestForm();
  EXPECT_FALSE(ui::hasHandler("onHotspot"));
  // raiseEvent reports false when no handler ran, here because onHotspot was never registered.
  EXPECT_FALSE(ui::raiseEvent(named("透明标签页74_1"), ui::Event::MouseDown));
  EXPECT_NO_THROW(pupil.mouseDown(named("透明标签页74_1")));
}

TEST_F(UiTest, MouseDownLandsOnTheTopmostControlWithCoordinatesRelativeToIt) {
  const ui::WindowId form = loadTestForm();
  logging("onHotspot");
  // 74_1 spans x 10…110, 74_2 x 50…150 (both in the picture at 0,0); 74_2 is later, so on top.
  pupil.mouseDown(form, 60, 25, ui::kKeyCtrl | ui::kKeyShift);
  pupil.mouseDown(form, 20, 15);
  EXPECT_EQ(log, (Names{"onHotspot 透明标签页74_2 10,5 k3 c0", "onHotspot 透明标签页74_1 10,5 k0 c0"}));
}

TEST_F(UiTest, HiddenAndDisabledControlsReceiveNoClick) {
  const ui::WindowId form = loadTestForm();
  logging("onHotspot");
  logging("onNext");
  pupil.mouseDown(form, 210, 110);  // "透明标签_隐藏" is hidden: the picture beneath has no handler
  pupil.click(named("超级按钮_禁用"));
  // A hotspot disabled by the program turns away both the pupil's press and a raise; enabling it
  // again lets the next press through.
  ui::control(named("透明标签页8_1")).setDisabled(true);
  pupil.mouseDown(named("透明标签页8_1"));
  // A raise by the program follows the same rule for input events.
  EXPECT_FALSE(ui::raiseEvent(named("透明标签页8_1"), ui::Event::MouseDown));
  EXPECT_TRUE(log.empty());
  ui::control(named("透明标签页8_1")).setDisabled(false);
  pupil.mouseDown(named("透明标签页8_1"));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, ControlsOnAHiddenContainerOrPageGetNoInput) {
  const ui::WindowId form = loadTestForm();
  logging("onHotspot");
  const ui::ControlRef onPage2 = named("透明标签页二_1");
  // shown() takes the page into account: this label sits on page 1 while page 0 is showing.
  EXPECT_FALSE(ui::control(onPage2).shown());
  pupil.mouseDown(form, 10, 370);  // page 0 is showing there
  EXPECT_TRUE(log.empty());
  ui::control(named("高级选择夹1")).setCurrentPage(1);
  EXPECT_TRUE(ui::control(onPage2).shown());
  pupil.mouseDown(form, 10, 370);
  EXPECT_EQ(log, (Names{"onHotspot 透明标签页二_1 5,5 k0 c0"}));
  // Hiding the picture box hides the hotspots inside it, so a raise on one is refused.
  ui::control(named("图片框_底图")).setVisible(false);
  EXPECT_FALSE(ui::raiseEvent(named("透明标签页74_1"), ui::Event::MouseDown));
}

TEST_F(UiTest, ACheckModeSuperButtonTogglesBeforeItsHandler) {
  loadTestForm();
  const ui::ControlRef sw = named("超级按钮_开关");
  ui::registerHandler("onSwitch", [&](const ui::EventArgs&) {
    log.push_back(ui::control(ui::eventSource()).checked() ? "checked" : "unchecked");
  });
  // A check-mode button flips its state before the handler runs, so the first click reports
  // checked and the second unchecked.
  pupil.click(sw);
  pupil.click(sw);
  EXPECT_EQ(log, (Names{"checked", "unchecked"}));
  // An ordinary super button does not toggle.
  ui::registerHandler("onNext", [&](const ui::EventArgs&) { log.push_back(ui::control(ui::eventSource()).checked() ? "y" : "n"); });
  pupil.click(named("超级按钮_下一页"));
  EXPECT_EQ(log.back(), "n");
}

TEST_F(UiTest, APressThatLeavesTheButtonIsNoClick) {
  const ui::WindowId form = loadTestForm();
  logging("onNext");
  // The press is on the button but the release at 300,250 is not, so no click is raised.
  pupil.mouseDown(form, 430, 50);
  pupil.mouseUp(form, 300, 250);
  EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, ACheckBoxClickTogglesThenRunsTheHandler) {
  loadTestForm();
  ui::registerHandler("onTick", [&](const ui::EventArgs&) {
    log.push_back(ui::control(ui::eventSource()).checked() ? "on" : "off");
  });
  // The box toggles before its handler, so reading off means it started checked.
  pupil.click(named("选择框_读音"), 8, 12);
  EXPECT_EQ(log, (Names{"off"}));
  // Set by the program: no event.
  ui::control(named("选择框_读音")).setChecked(true);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, TypingRaisesKeyDownBeforeEachChangeOfContent) {
  loadTestForm();
  const ui::ControlRef box = named("编辑框_答案");
  ui::registerHandler("onAnswerKey", [&](const ui::EventArgs& a) {
    log.push_back("key " + std::to_string(a.keyCode) + " [" + ui::control(box).content() + "]");
  });
  ui::registerHandler("onAnswerChanged", [&](const ui::EventArgs&) { log.push_back("changed " + ui::control(box).content()); });
  // Each character raises keyDown with the old content and then contentChanged with the character
  // added: 3 gives code 51, a gives 65; Enter (13) changes nothing and raises keyDown only.
  pupil.type(box, "3a");
  pupil.pressKey(box, 13);
  EXPECT_EQ(log, (Names{"key 51 []", "changed 3", "key 65 [3]", "changed 3a", "key 13 [3a]"}));
}

TEST_F(UiTest, SettingTheContentRaisesContentChangedButOnlyOnAChange) {
  loadTestForm();
  const ui::ControlRef box = named("编辑框_答案");
  logging("onAnswerChanged");
  ui::control(box).setContent("3");
  // The second call sets the same text and raises nothing, leaving one logged event.
  ui::control(box).setContent("3");
  EXPECT_EQ(log.size(), 1u);
  // A handler that corrects the text raises the event again, nested.
  ui::registerHandler("onAnswerChanged", [&](const ui::EventArgs&) {
    log.push_back(ui::control(box).content());
    if (ui::control(box).content() == "5") ui::control(box).setContent("3");
  });
  // Typing appends to the 3 already there, so the handler sees 35 and, not seeing exactly 5, makes
  // no correction.
  pupil.type(box, "5");  // typed after the "3" already there
  EXPECT_EQ(log.back(), "35");
  // The handler sees 5 and sets 3, whose nested change is logged as well, leaving 3 as the
  // content.
  ui::control(box).setContent("5");
  EXPECT_EQ(ui::control(box).content(), "3");
  EXPECT_EQ((std::vector<std::string>(log.end() - 2, log.end())), (Names{"5", "3"}));
}

TEST_F(UiTest, NoKeysReachADisabledEditBox) {
  loadTestForm();
  const ui::ControlRef box = named("编辑框_答案");
  logging("onAnswerKey");
  // A disabled box takes neither its key-down nor the typed text.
  ui::control(box).setDisabled(true);
  pupil.type(box, "1");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ui::control(box).content(), "");
}

TEST_F(UiTest, OnlyThePupilsChoiceRaisesSelectionChanged) {
  loadTestForm();
  const ui::ControlRef combo = named("组合框_课程");
  ui::registerHandler("onUnit", [&](const ui::EventArgs&) {
    const ui::Control& c = ui::control(ui::eventSource());
    log.push_back(std::to_string(ui::itemValue(c.ref(), c.currentIndex())));
  });
  // Index 2 is the item with value 9; the later setCurrentIndex by the program moves the index
  // without an event.
  pupil.choose(combo, 2);
  ui::control(combo).setCurrentIndex(1);
  EXPECT_EQ(log, (Names{"9"}));
  EXPECT_EQ(ui::control(combo).currentIndex(), 1);
}

TEST_F(UiTest, SelectingAnotherPageRaisesItsEventAndShowsOnlyThatPage) {
  loadTestForm();
  logging("onPage");
  ui::Control& pages = ui::control(named("高级选择夹1"));
  pages.setCurrentPage(0);  // the page shown already: nothing happens
  EXPECT_TRUE(log.empty());
  pages.setCurrentPage(1);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(ui::control(named("图片框底图1")).shown());
  EXPECT_TRUE(ui::control(named("图片框底图2")).shown());
  EXPECT_TRUE(ui::control(named("图片框底图1")).visible());  // its own property is untouched
}

TEST_F(UiTest, TimerTicksReachTheirHandlerUntilTheIntervalIsZero) {
  const ui::WindowId form = loadTestForm();
  const ui::ControlRef timer = named("时钟1");
  const ui::ControlRef stopped = named("时钟_停");
  logging("onTick50");
  logging("onTickStopped");
  EXPECT_TRUE(services.timers().running(timer));
  EXPECT_FALSE(services.timers().running(stopped));
  services.timers().advance(160);  // ticks at 50, 100, 150
  EXPECT_EQ(log.size(), 3u);
  // Interval 0 stops the timer: fire reports false and a further second of time ticks nothing.
  ui::control(timer).setInterval(0);
  EXPECT_FALSE(services.timers().fire(timer));
  services.timers().advance(1000);
  EXPECT_EQ(log.size(), 3u);
  // Giving the stopped timer 250 starts it, so 500 ms bring ticks at 250 and 500 and five in all.
  ui::control(stopped).setInterval(250);
  services.timers().advance(500);
  EXPECT_EQ(log.size(), 5u);
  // Closing the window stops its timers, so the one started above no longer fires.
  ui::closeWindow(form);
  EXPECT_FALSE(services.timers().fire(stopped));
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(UiTest, SettingAnIntervalRestartsTheTimer) {
  loadTestForm();
  const ui::ControlRef timer = named("时钟1");
  logging("onTick50");
  services.timers().advance(40);
  ui::control(timer).setInterval(50);  // restarts: next tick at 90, not 50
  services.timers().advance(40);
  EXPECT_TRUE(log.empty());
  services.timers().advance(10);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, TheCaptionFollowsTheMouseAfterStartDrag) {
  const ui::WindowId form = loadTestForm();
  const ui::ControlRef caption = named("标签_显示翻译");
  ui::registerHandler("dragCaption", [](const ui::EventArgs&) { ui::startDrag(ui::eventSource()); });
  pupil.drag(form, 425, 5, 325, 105);  // grabbed 5,5 inside the label at 420,0
  // The label keeps the 5,5 offset where it was grabbed: released at 325,105, its corner lands at
  // 320,100.
  EXPECT_EQ(ui::control(caption).left(), 320);
  EXPECT_EQ(ui::control(caption).top(), 100);
  // Without startDrag a press does not move it.
  ui::registerHandler("dragCaption", [](const ui::EventArgs&) {});
  pupil.drag(form, 325, 105, 10, 10);
  EXPECT_EQ(ui::control(caption).left(), 320);
}

TEST_F(UiTest, AWindowBehindAModalWindowTakesNoInput) {
  ui::WindowDesign dialog;
  dialog.name = "ModalDialog";
  ui::registerDesign(dialog);
  const ui::WindowId form = loadTestForm();
  logging("onNext");
  // The second argument loads the dialog as modal; while it stays loaded the form behind it
  // ignores the click.
  ASSERT_TRUE(ui::loadWindow("ModalDialog", true));  // the scripted runner leaves it open
  pupil.click(named("超级按钮_下一页"));
  EXPECT_TRUE(log.empty());
  ui::closeWindow(ui::windowId("ModalDialog"));
  pupil.click(named("超级按钮_下一页"));
  EXPECT_EQ(log.size(), 1u);
  (void)form;
}

TEST_F(UiTest, TheTitleBarCloseRunsTheClosingHandler) {
  const ui::WindowId form = loadTestForm();
  logging("onTestClosing");
  // The title-bar close runs the closing handler once and unloads the window.
  pupil.closeFromTitleBar(form);
  EXPECT_FALSE(ui::isLoaded(form));
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
