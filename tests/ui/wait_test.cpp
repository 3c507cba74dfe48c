#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "tests/ui/ui_fixture.h"
#include "ui/design_parser.h"
#include "ui/services.h"
#include "ui/view/widget_access.h"

namespace {

// A window key, two labels that take presses, a label to paint, a panel that follows the mouse, a 50 ms timer.
constexpr const char* kWaitForm =
    "window WaitForm rect=0,0,300,200 key.PageDown=onKey\n"
    "TransLabel 透明标签_一 rect=10,10,100,30 on.mouseDown=onLabel\n"
    "TransLabel 透明标签_二 rect=150,10,100,30 on.mouseDown=onLabel\n"
    "Label 标签_说明 rect=10,100,200,24 caption=\"听一听\"\n"
    "DrawPanel 画板1 rect=10,130,200,60 on.mouseMove=onMove\n"
    "Timer 时钟1 interval=50 on.tick=onTick\n";

// Counts the paintings of one widget.
class PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The real clock and the real timers on the offscreen platform: the waits are real (a few hundred
// milliseconds) and the input reaches the window from Qt's event loop while the wait runs, as the
// desktop's input does.
class WaitTest : public UiTest {
 protected:
  void SetUp() override {
    savedClock_ = std::exchange(ui::services().clock, ui::makeSteadyClock());
    savedTimers_ = std::exchange(ui::services().timers, ui::makeQtTimers());
    ui::registerDesign(ui::parseDesign(kWaitForm, "test"));
    ASSERT_TRUE(ui::loadWindow("WaitForm"));
    form_ = ui::windowId("WaitForm");
    ui::registerHandler("onTick", [this](const ui::EventArgs&) { log.push_back("tick"); });
  }

  void TearDown() override {
    ui::closeWindow(form_);
    ui::services().timers = std::move(savedTimers_);
    ui::services().clock = std::move(savedClock_);
  }

  QWidget* top() { return ui::view::widgetOf(ui::control(ui::windowRef(form_))); }

  // Mouse input at a point of the window, handed to the window from the event loop as Qt hands
  // it the desktop's input: one event at a time, made on the spot. (Qt 6 mouse events made in
  // advance share the device's current point, so a later one would move an earlier one.)
  void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWindow* window = top()->windowHandle();
    ASSERT_NE(window, nullptr);
    QMouseEvent event(type, QPointF(at), top()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
  }
  void deliverClick(QPoint at) {
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  void deliverMove(QPoint at) { sendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  void deliverClickLater(int ms, QPoint at) {
    QTimer::singleShot(ms, top(), [this, at] { deliverClick(at); });
  }

  // Runs the event loop as the program's main loop would between handlers.
  static void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // The log without the timer's ticks.
  std::vector<std::string> withoutTicks() const {
    std::vector<std::string> rest;
    std::copy_if(log.begin(), log.end(), std::back_inserter(rest), [](const std::string& e) { return e != "tick"; });
    return rest;
  }
  long ticksBetween(const std::string& from, const std::string& to) const {
    auto a = std::find(log.begin(), log.end(), from);
    auto b = std::find(log.begin(), log.end(), to);
    return a < b ? std::count(a, b, "tick") : -1;
  }

  ui::WindowId form_ = 0;

 private:
  std::unique_ptr<ui::Clock> savedClock_;
  std::unique_ptr<ui::Timers> savedTimers_;
};

const QPoint kFirst{20, 20};    // on 透明标签_一
const QPoint kSecond{160, 20};  // on 透明标签_二

TEST_F(WaitTest, PressesDuringAWaitAreHandledAfterItInOrderWhileTheWindowKeepsPainting) {
  logging("onLabel");
  runEventLoop(120);  // the timer ticks while nothing waits
  ASSERT_GE(std::count(log.begin(), log.end(), "tick"), 1);
  log.clear();

  PaintCounter counter;
  QWidget* note = ui::view::widgetOf(ui::control(form_, "标签_说明"));
  note->installEventFilter(&counter);
  deliverClickLater(80, kFirst);
  deliverClickLater(160, kSecond);
  // Halfway through the wait the desktop asks for the label again (it was uncovered, say).
  int paintsAsked = -1;
  QTimer::singleShot(200, note, [&] {
    paintsAsked = counter.paints;
    note->update();
  });
  const std::int64_t start = ui::nowMs();
  log.push_back("wait");
  ui::delay(400);
  const std::int64_t waited = ui::nowMs() - start;
  log.push_back("waited");

  EXPECT_GE(waited, 400);
  EXPECT_EQ(log, (std::vector<std::string>{"wait", "waited"})) << "nothing ran during the wait";
  ASSERT_GE(paintsAsked, 0) << "the event loop ran during the wait";
  EXPECT_GT(counter.paints, paintsAsked) << "the label was painted again during the wait";

  runEventLoop(150);
  note->removeEventFilter(&counter);
  EXPECT_EQ(withoutTicks(), (std::vector<std::string>{"wait", "waited", "onLabel 透明标签_一 10,10 k0 c0",
                                                      "onLabel 透明标签_二 10,10 k0 c0"}));
  // The ticks that fell due during the wait come once, then the timer goes on as before.
  EXPECT_EQ(ticksBetween("waited", "onLabel 透明标签_二 10,10 k0 c0"), 1);
  EXPECT_GE(std::count(log.begin(), log.end(), "tick"), 2);
}

// The first held press starts a wait of its own: the second, still held, comes after that
// handler, not inside its wait.
TEST_F(WaitTest, AHeldPressWhoseHandlerWaitsKeepsTheNextPressBehindIt) {
  ui::registerHandler("onLabel", [this](const ui::EventArgs&) {
    const std::string name = ui::control(ui::eventSource()).name();
    log.push_back(name);
    if (name == "透明标签_一") {
      ui::delay(200);
      log.push_back(name + " waited");
    }
  });
  deliverClickLater(50, kFirst);
  deliverClickLater(100, kSecond);
  log.push_back("wait");
  ui::delay(300);
  log.push_back("waited");
  runEventLoop(400);

  EXPECT_EQ(withoutTicks(),
            (std::vector<std::string>{"wait", "waited", "透明标签_一", "透明标签_一 waited", "透明标签_二"}));
  EXPECT_EQ(ticksBetween("透明标签_一", "透明标签_一 waited"), 0) << "no tick inside the second wait";
}

// The desktop merges moves that wait: the panel hears where the mouse is, not every step of the
// way, and a press between moves keeps its place.
TEST_F(WaitTest, MovesHeldByAWaitCountAsTheLastOfEachRun) {
  logging("onMove");
  logging("onLabel");
  QTimer::singleShot(50, top(), [this] {
    for (int x : {20, 40, 60}) deliverMove({x, 140});
    deliverClick(kFirst);
    for (int x : {80, 100}) deliverMove({x, 150});
  });
  ui::delay(200);
  ASSERT_TRUE(withoutTicks().empty());
  runEventLoop(100);
  EXPECT_EQ(withoutTicks(), (std::vector<std::string>{"onMove 画板1 50,10 k0 c0", "onLabel 透明标签_一 10,10 k0 c0",
                                                      "onMove 画板1 90,20 k0 c0"}));
}

// The window's keys are shortcuts, matched before any widget sees the press: a page key pressed
// while a handler waits must still wait for it, or the page would turn under the waiting handler.
TEST_F(WaitTest, AWindowKeyPressedDuringAWaitIsHandledAfterIt) {
  logging("onKey");
  top()->activateWindow();
  runEventLoop(20);
  QTimer::singleShot(50, top(), [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(top(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(top(), &release);
  });
  log.push_back("wait");
  ui::delay(200);
  log.push_back("waited");
  runEventLoop(100);
  ASSERT_EQ(withoutTicks().size(), 3u) << "the key was handled once";
  EXPECT_EQ(withoutTicks().back().rfind("onKey", 0), 0u) << "the key came after the wait";
  EXPECT_EQ(withoutTicks()[1], "waited");
}

}  // namespace
