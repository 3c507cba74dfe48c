#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "ui/services.h"
#include "ui/services/wait_hold.h"

namespace ui {
namespace {

class SteadyClock final : public Clock {
 public:
  std::int64_t nowMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }

  // The handler waits, but the program does not freeze: a window that stops painting for seconds
  // looks dead, and a desktop offers to kill a program that stops answering it. So the event loop
  // runs on for painting and the desktop, while the pupil's input and the program's timers are
  // held back and handled, in order, once the handler has returned.
  void delay(std::int64_t ms) override {
    if (QCoreApplication::instance() == nullptr) {
      if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      return;
    }
    wait_hold::Scope hold;
    const std::int64_t until = nowMs() + (ms > 0 ? ms : 0);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // What the handler changed so far is painted first, even for a wait of 0.
    QCoreApplication::processEvents();
    // QCoreApplication::exit() ends every loop at once; the program is going then, and the wait
    // need not be kept.
    for (std::int64_t left = until - nowMs(); left > 0; left = until - nowMs()) {
      timer.start(static_cast<int>(left));
      if (loop.exec() != 0) break;
    }
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Clock> makeSteadyClock() { return std::make_unique<SteadyClock>(); }

}  // namespace ui
