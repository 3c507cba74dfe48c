#include "ui/services/wait_hold.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWheelEvent>

#include "ui/view_bridge.h"

namespace ui::wait_hold {
namespace {

struct Held {
  enum class What { Input, Move, Tick } what = What::Input;
  QPointer<QObject> receiver;  // Input, Move
  ControlRef timer;            // Tick
  std::uint64_t instance = 0;  // Tick
  std::function<void()> handOn;
};

bool isPupilInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    // A window key (page keys, F11, Escape) is a shortcut: Qt matches it before any widget
    // sees the press, so the press itself is never held and its action would run inside the wait.
    case QEvent::Shortcut:
      return true;
    case QEvent::Close:
      // Only the desktop's close request; a window the program closes itself closes at once.
      return event.spontaneous();
    default:
      return false;
  }
}

// Sends a new event made from what the held one said. Mouse and wheel events are made anew
// rather than copied: in Qt 6 a copy shares its point with the device's current point, which the
// next event of the device overwrites, so a copy kept for seconds would land where the mouse was
// last, not where it was pressed.
std::function<void()> resend(QObject* receiver, const QEvent& event) {
  QPointer<QObject> to(receiver);
  if (event.type() == QEvent::Wheel) {
    const auto& w = static_cast<const QWheelEvent&>(event);
    return [to, pos = w.position(), global = w.globalPosition(), pixels = w.pixelDelta(), angle = w.angleDelta(),
            buttons = w.buttons(), modifiers = w.modifiers(), phase = w.phase(), inverted = w.inverted(),
            source = w.source(), device = w.pointingDevice(), time = w.timestamp()] {
      if (to.isNull()) return;
      QWheelEvent again(pos, global, pixels, angle, buttons, modifiers, phase, inverted, source, device);
      again.setTimestamp(time);
      QCoreApplication::sendEvent(to, &again);
    };
  }
  if (const auto* m = dynamic_cast<const QMouseEvent*>(&event)) {
    return [to, type = m->type(), pos = m->position(), scene = m->scenePosition(), global = m->globalPosition(),
            button = m->button(), buttons = m->buttons(), modifiers = m->modifiers(), device = m->pointingDevice(),
            time = m->timestamp()] {
      if (to.isNull()) return;
      QMouseEvent again(type, pos, scene, global, button, buttons, modifiers, device);
      again.setTimestamp(time);
      QCoreApplication::sendEvent(to, &again);
    };
  }
  std::shared_ptr<QEvent> copy(event.clone());
  return [to, copy] {
    if (!to.isNull()) QCoreApplication::sendEvent(to, copy.get());
  };
}

struct State {
  int depth = 0;
  std::vector<Held> held;
  QObject* filter = nullptr;
};

State& state() {
  static State s;
  return s;
}

// Sees every event of the user-interface thread while installed. The desktop's input reaches a
// window first, posted input a widget; either way it is taken at its first receiver.
class InputFilter final : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!isPupilInput(*event)) return false;
    if (!receiver->isWidgetType() && !receiver->isWindowType() && event->type() != QEvent::Shortcut) return false;
    std::vector<Held>& held = state().held;
    const bool move = event->type() == QEvent::MouseMove;
    // Moves in a row count as the last one, as the desktop itself merges moves that wait.
    if (move && !held.empty() && held.back().what == Held::What::Move && held.back().receiver == receiver) {
      held.back().handOn = resend(receiver, *event);
      return true;
    }
    held.push_back({move ? Held::What::Move : Held::What::Input, receiver, {}, 0, resend(receiver, *event)});
    return true;
  }
};

// Each held item is handed on by a queued call; queued calls of one thread run in the order
// posted, so input and ticks keep their order, and they run from the event loop, after the
// handler that waited has returned. Whatever a later wait meets again is held again.
void handOn(std::vector<Held> held) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  for (Held& item : held) QMetaObject::invokeMethod(app, std::move(item.handOn), Qt::QueuedConnection);
  // The loop that runs next may be about to sleep; make it look at what was posted.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

}  // namespace

Scope::Scope() {
  State& s = state();
  if (s.depth++ == 0 && QCoreApplication::instance() != nullptr) {
    s.filter = new InputFilter;
    QCoreApplication::instance()->installEventFilter(s.filter);
  }
}

Scope::~Scope() {
  State& s = state();
  if (--s.depth > 0) return;
  if (s.filter != nullptr) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(s.filter);
    delete s.filter;
    s.filter = nullptr;
  }
  handOn(std::exchange(s.held, {}));
}

bool active() { return state().depth > 0; }

void tick(ControlRef timer, std::uint64_t instance) {
  State& s = state();
  if (s.depth == 0) {
    deliverTick(timer, instance);
    return;
  }
  for (const Held& item : s.held) {
    if (item.what == Held::What::Tick && item.instance == instance && item.timer.control == timer.control) return;
  }
  s.held.push_back({Held::What::Tick, {}, timer, instance, [timer, instance] { tick(timer, instance); }});
}

}  // namespace ui::wait_hold
