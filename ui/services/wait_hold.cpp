#include "ui/services/wait_hold.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include "ui/view_bridge.h"

namespace ui::wait_hold {
namespace {

struct HeldInput {
  QPointer<QObject> receiver;
  std::unique_ptr<QEvent> event;
};

struct HeldTick {
  ControlRef timer;
  std::uint64_t instance = 0;
};

using Held = std::variant<HeldInput, HeldTick>;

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
      return true;
    case QEvent::Close:
      // Only the desktop's close request; a window the program closes itself closes at once.
      return event.spontaneous();
    default:
      return false;
  }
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

// Sees every event of the user-interface thread while installed. Input reaches a window first
// (the desktop's) or a widget (posted); either way it is taken at its first receiver.
class InputFilter final : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!isPupilInput(*event)) return false;
    if (!receiver->isWidgetType() && !receiver->isWindowType()) return false;
    state().held.emplace_back(HeldInput{receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
  }
};

// Posted events of one thread are delivered in the order posted, so input and ticks keep their
// order; they are delivered by the event loop, that is, after the waiting handler has returned.
// Anything that arrives while a later wait runs is held again, behind them.
void handOn(std::vector<Held> held) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  for (Held& item : held) {
    if (auto* input = std::get_if<HeldInput>(&item)) {
      if (!input->receiver.isNull()) QCoreApplication::postEvent(input->receiver, input->event.release());
    } else {
      const HeldTick t = std::get<HeldTick>(item);
      QMetaObject::invokeMethod(app, [t] { tick(t.timer, t.instance); }, Qt::QueuedConnection);
    }
  }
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
    const auto* t = std::get_if<HeldTick>(&item);
    if (t != nullptr && t->instance == instance && t->timer.control == timer.control) return;
  }
  s.held.emplace_back(HeldTick{timer, instance});
}

}  // namespace ui::wait_hold
