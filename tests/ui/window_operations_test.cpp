/*
 * Tests the ui window layer on the test form that the UiTest fixture loads. It covers listing and
 * finding controls in window order, copying controls with their state and event bindings, and
 * closing windows both inside and outside handlers. It also covers loading windows plainly,
 * modally through the scripted runner, and through the real nested event loop, along with closing
 * child windows with their parent and reading the screen size. Handlers are registered by name and
 * write into the fixture's log, while the pupil double produces clicks and mouse downs. Tests that
 * swap in the event-loop modal runner put the scripted one back before they end.
 */
#include <QApplication>
#include <QTimer>

#include "tests/ui/ui_fixture.h"

namespace {

// Keeps the order of refs, so tests can compare window order through readable names.
std::vector<std::string> names(const std::vector<ui::ControlRef>& refs) {
  std::vector<std::string> out;
  for (const ui::ControlRef& r : refs) out.push_back(ui::control(r).name());
  return out;
}

using Names = std::vector<std::string>;

TEST_F(UiTest, ListControlsFiltersByPrefixKindAndTagInWindowOrder) {
  const ui::WindowId form = loadTestForm();
  // A prefix that matches nothing yields an empty list, not an error.
  EXPECT_TRUE(ui::listControls(form, "没有这个前缀").empty());
  // Prefix and kind narrow the list together, and the two labels come back in window order.
  EXPECT_EQ(names(ui::listControls(form, "透明标签页74_", "透明标签")), (Names{"透明标签页74_1", "透明标签页74_2"}));
  // The last two arguments bound the tag, so 8 to 8 keeps only the one label of page 8.
  EXPECT_EQ(names(ui::listControls(form, "透明标签页", "透明标签", 8, 8)), (Names{"透明标签页8_1"}));
  // The tag filter reads "abc" as 0; the kind filter compares the Chinese kind name.
  EXPECT_EQ(names(ui::listControls(form, "", "透明标签", 0, 0)), (Names{"透明标签_隐藏"}));
  // Window order is not name order here: 图片框_正确 follows 图片框底图2.
  EXPECT_EQ(names(ui::listControls(form, "", "图片框")),
            (Names{"图片框_底图", "图片框底图1", "图片框底图2", "图片框_正确"}));
  // An English kind name gives an empty list rather than an error.
  EXPECT_TRUE(ui::listControls(form, "", "TransLabel").empty());
  EXPECT_EQ(ui::listControls(form).size(), 27u);  // every control of the form, the window excluded
}

TEST_F(UiTest, FindControlByTagTakesTheFirstInWindowOrder) {
  const ui::WindowId form = loadTestForm();
  // Two labels carry tag 74, and the one earlier in window order wins.
  EXPECT_EQ(ui::control(ui::findControlByTag(form, 74)).name(), "透明标签页74_1");
  EXPECT_EQ(ui::control(ui::findControlByTag(form, 1)).name(), "标签_显示翻译");
  // A tag that no control carries throws FatalError with this message instead of returning a ref.
  try {
    ui::findControlByTag(form, 75);
    FAIL() << "no error";
  } catch (const ui::FatalError& e) {
    EXPECT_STREQ(e.what(), "未找到指定标记的组件");
  }
}

TEST_F(UiTest, CopiesKeepPropertiesAndBindingsAndAreListedAtTheirPlace) {
  const ui::WindowId form = loadTestForm();
  ui::Control& source = ui::control(named("透明标签页74_2"));
  // The caption is changed at run time, so the copy is shown to take the live state and not only
  // the design.
  source.setCaption("原");
  const ui::ControlRef first = ui::copyControl(source.ref());
  const ui::ControlRef second = ui::copyControl(source.ref());
  EXPECT_NE(first.control, source.id());
  EXPECT_NE(first.control, second.control);
  const ui::Control& copy = ui::control(first);
  EXPECT_EQ(copy.kind(), ui::Kind::TransLabel);
  EXPECT_EQ(copy.parent(), source.parent());
  EXPECT_EQ(copy.caption(), "原");
  EXPECT_EQ(copy.tag(), "74");
  EXPECT_EQ(copy.left(), source.left());
  ASSERT_NE(copy.handlerFor(ui::Event::MouseDown), nullptr);
  EXPECT_EQ(*copy.handlerFor(ui::Event::MouseDown), "onHotspot");

  // Each copy lands directly before its source: the newest lies over the older copies.
  const auto listed = ui::listControls(form, "透明标签页74_");
  // Four entries: the two designed labels plus the two copies.
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].control, named("透明标签页74_1").control);
  EXPECT_EQ(listed[1].control, first.control);
  EXPECT_EQ(listed[2].control, second.control);
  EXPECT_EQ(listed[3].control, source.id());
}

TEST_F(UiTest, TheNewestCopyTakesTheClickAndCopiesDieWithTheirWindow) {
  const ui::WindowId form = loadTestForm();
  // Logs the tag of the control that raised the event, so the log names the copy that took the
  // click.
  ui::registerHandler("onHotspot", [&](const ui::EventArgs&) { log.push_back(ui::control(ui::eventSource()).tag()); });
  // A hidden template, visible copies at its place (as the marks of the answer checks are made).
  const ui::ControlRef label = named("透明标签页8_1");
  // The template is hidden so that the mouse down can only reach a copy.
  ui::control(label).setVisible(false);
  for (const char* tag : {"older", "newer"}) {
    ui::Control& copy = ui::control(ui::copyControl(label));
    copy.setTag(tag);
    copy.setVisible(true);
  }
  // Only one handler runs for the press: the newest copy takes it, so the log holds just one tag.
  pupil.mouseDown(form, 210, 20);
  EXPECT_EQ(log, (Names{"newer"}));

  const ui::ControlRef copiedMark = ui::copyControl(named("图片框_正确"));
  ui::closeWindow(form);
  // The reload keeps the window id, so form reaches the new instance in the checks below.
  loadTestForm();
  // A ref to a copy of the closed instance no longer resolves.
  EXPECT_THROW(ui::control(copiedMark), ui::FatalError);
  EXPECT_EQ(ui::listControls(form, "图片框_正确").size(), 1u);
  EXPECT_EQ(ui::listControls(form, "透明标签页8_").size(), 1u);
}

TEST_F(UiTest, CloseInsideAHandlerWaitsUntilTheHandlerReturns) {
  const ui::WindowId form = loadTestForm();
  bool sawControlsAfterClose = false;
  ui::registerHandler("onNext", [&](const ui::EventArgs&) {
    // Inside a handler the close is deferred, so the window stays loaded and readable until the
    // handler returns.
    ui::closeWindow(form);
    sawControlsAfterClose = ui::isLoaded(form) && ui::control(named("编辑框_答案")).content().empty();
    log.push_back("handler returns");
  });
  ui::registerHandler("onTestClosing", [&](const ui::EventArgs&) {
    // The closing event's source is the window itself, named TestForm.
    log.push_back("closing " + ui::control(ui::eventSource()).name());
    // The closing handler still reads the controls.
    log.push_back(ui::control(named("超级按钮_下一页")).caption());
  });
  pupil.click(named("超级按钮_下一页"));
  EXPECT_TRUE(sawControlsAfterClose);
  // The closing handler runs only after the click handler has returned.
  EXPECT_EQ(log, (Names{"handler returns", "closing TestForm", "下一页"}));
  EXPECT_FALSE(ui::isLoaded(form));
  // Once the window is closed, listing its controls throws.
  EXPECT_THROW(ui::listControls(form), ui::FatalError);
}

TEST_F(UiTest, CloseOutsideAHandlerIsImmediateAndTwiceIsHarmless) {
  const ui::WindowId form = loadTestForm();
  logging("onTestClosing");
  ui::closeWindow(form);
  ui::closeWindow(form);
  EXPECT_FALSE(ui::isLoaded(form));
  // A single log entry shows that the second close raised no second closing event.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, LoadRunsTheCreatedHandlerOnceAndALoadedWindowIsNotLoadedAgain) {
  int created = 0;
  ui::registerHandler("onTestCreated", [&](const ui::EventArgs&) {
    ++created;
    // All controls exist when the created handler runs.
    EXPECT_EQ(ui::listControls(ui::eventSource().window).size(), 27u);
  });
  EXPECT_TRUE(ui::loadWindow("TestForm"));
  // Loading an already loaded window returns false and does not run the created handler again.
  EXPECT_FALSE(ui::loadWindow("TestForm"));
  EXPECT_EQ(created, 1);
}

TEST_F(UiTest, AModalLoadReturnsAfterTheWindowClosed) {
  std::vector<std::string> order;
  // The scripted modal runner calls this while loadWindow is still waiting, standing in for the
  // pupil's work.
  services.modal().whenModal("TestForm", [&](ui::WindowId form) {
    order.push_back("pupil works in the window");
    pupil.click(ui::controlNamed(form, "超级按钮_下一页"));
  });
  ui::registerHandler("onNext", [&](const ui::EventArgs&) { ui::closeWindow(ui::eventSource().window); });
  ui::registerHandler("onTestClosing", [&](const ui::EventArgs&) { order.push_back("closing"); });
  // The true argument makes the load modal, so it returns only after the window has closed.
  EXPECT_TRUE(ui::loadWindow("TestForm", true));
  order.push_back("load returned");
  EXPECT_EQ(order, (Names{"pupil works in the window", "closing", "load returned"}));
}

TEST_F(UiTest, TheRealModalLoopReturnsAfterTheClose) {
  // The nested event loop instead of the scripted runner, for this test.
  auto scripted = std::move(ui::services().modal);
  ui::services().modal = ui::makeEventLoopModalRunner();
  ui::registerHandler("onTick50", [&](const ui::EventArgs&) {
    log.push_back("tick");
    ui::closeWindow(ui::eventSource().window);
  });
  ui::registerHandler("onTestClosing", [&](const ui::EventArgs&) { log.push_back("closing"); });
  const ui::WindowId form = ui::windowId("TestForm");
  ui::registerHandler("onTestCreated", [&](const ui::EventArgs&) {
    // The manual timers do not tick by themselves: tick once the loop runs.
    QMetaObject::invokeMethod(qApp, [&] { services.timers().fire(ui::controlNamed(form, "时钟1")); }, Qt::QueuedConnection);
  });
  // loadWindow also accepts a WindowId in place of a design name.
  EXPECT_TRUE(ui::loadWindow(form, true));
  log.push_back("returned");
  EXPECT_EQ(log, (Names{"tick", "closing", "returned"}));
  ui::services().modal = std::move(scripted);
}

TEST_F(UiTest, ClosingTheLastWindowEndsTheEventLoop) {
  auto scripted = std::move(ui::services().modal);
  ui::services().modal = ui::makeEventLoopModalRunner();
  const ui::WindowId form = loadTestForm();
  QTimer::singleShot(0, [&] { pupil.closeFromTitleBar(form); });
  QTimer safetyNet;  // ends a loop that would not end by itself; gone with the test
  safetyNet.setSingleShot(true);
  // Exit code 1 marks a timeout, so a loop that never ended fails the expectation of 0 below.
  QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safetyNet.start(5000);
  // exec returns 0 only if closing the last window ended the loop.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(ui::isLoaded(form));
  ui::services().modal = std::move(scripted);
}

TEST_F(UiTest, AHandlerCanCloseAndReloadItsOwnWindow) {
  const ui::WindowId form = loadTestForm();
  int created = 0;
  ui::registerHandler("onTestCreated", [&](const ui::EventArgs&) { ++created; });
  ui::registerHandler("onNext", [&](const ui::EventArgs&) {
    // The close is deferred until this handler returns, yet the reload inside the handler still
    // yields a loaded window afterwards.
    ui::closeWindow(form);
    EXPECT_TRUE(ui::loadWindow(form, true));
  });
  ui::control(named("透明标签页74_1")).setCaption("changed");
  pupil.click(named("超级按钮_下一页"));
  // The form was loaded before this handler was registered, so the single count comes from the
  // reload.
  EXPECT_EQ(created, 1);
  ASSERT_TRUE(ui::isLoaded(form));
  // The design caption is back, so the changed caption belonged to the instance that was closed.
  EXPECT_EQ(ui::control(named("透明标签页74_1")).caption(), "Hello");  // a fresh instance
}

TEST_F(UiTest, ClosingAWindowClosesTheWindowsOpenedOverIt) {
  // A window designed in code, with only a closing binding.
  ui::WindowDesign child;
  child.name = "ChildForm";
  child.bind(ui::Event::Closing, "onChildClosing");
  ui::registerDesign(child);
  const ui::WindowId form = loadTestForm();
  // The third argument opens ChildForm over form.
  ASSERT_TRUE(ui::loadWindow("ChildForm", false, form));
  logging("onChildClosing");
  // Closing the parent closes the child too, and the child's closing handler runs once.
  ui::closeWindow(form);
  EXPECT_FALSE(ui::isLoaded(ui::windowId("ChildForm")));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, ScreenSizeComesFromTheScreenService) {
  // 1024 × 768 is what the fixture's screen service reports until it is changed.
  EXPECT_EQ(ui::screenWidth(), 1024);
  EXPECT_EQ(ui::screenHeight(), 768);
  // A new size shows up on the next query, with no reload needed.
  services.screen().setSize(1280, 1024);
  EXPECT_EQ(ui::screenWidth(), 1280);
}

}  // namespace
