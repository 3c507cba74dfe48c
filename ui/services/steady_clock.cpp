#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QEvent>

#include "ui/services.h"

namespace ui {
namespace {

class SteadyClock final : public Clock {
 public:
  std::int64_t nowMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }

  void delay(std::int64_t ms) override {
    // Show what the handler has changed so far (a praise text, a mark) before the thread sleeps;
    // input and timers are not processed and wait until the handler returns.
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Clock> makeSteadyClock() { return std::make_unique<SteadyClock>(); }

}  // namespace ui
