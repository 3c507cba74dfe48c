#include <map>
#include <set>
#include <vector>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "ui/services.h"
#include "ui/services/wait_hold.h"
#include "ui/view_bridge.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

class DesktopScreen final : public Screen {
 public:
  int width() const override { return size().width(); }
  int height() const override { return size().height(); }

 private:
  static QSize size() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(800, 600);
  }
};

class EventLoopModalRunner final : public ModalRunner {
 public:
  void run(WindowId, std::uint64_t instance) override {
    if (loadedInstance(instance) == nullptr) return;
    QEventLoop loop;
    loops_[instance] = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop may have been handed over to later instances; it is gone under any of them.
    std::erase_if(loops_, [&](const auto& entry) { return entry.second == &loop; });
  }

  bool handOver(std::uint64_t from, std::uint64_t to) override {
    auto it = loops_.find(from);
    if (it == loops_.end()) return false;
    QEventLoop* loop = it->second;
    loops_.erase(it);
    loops_[to] = loop;
    arriving_.insert(to);
    return true;
  }

  void windowClosed(std::uint64_t instance) override {
    auto it = loops_.find(instance);
    if (it != loops_.end()) it->second->quit();
    arriving_.erase(instance);
    // The widgets are hidden, not closed, so Qt's own quit-on-last-window never fires: closing
    // the last window (the start window) ends the program's event loop here. A window being
    // reloaded in place is not the last one.
    if (!anyWindowLoaded() && arriving_.empty()) QCoreApplication::exit(0);
  }

 private:
  std::map<std::uint64_t, QEventLoop*> loops_;
  std::set<std::uint64_t> arriving_;  // handed a loop, not loaded yet
};

class QtTimers final : public Timers {
 public:
  ~QtTimers() override {
    for (auto& [key, timer] : timers_) delete timer;
  }

  void schedule(ControlRef timer, std::uint64_t instance, int intervalMs) override {
    const auto key = std::make_pair(instance, timer.control);
    auto it = timers_.find(key);
    if (intervalMs <= 0) {
      if (it != timers_.end()) {
        it->second->stop();
        it->second->deleteLater();  // we may be inside its own timeout
        timers_.erase(it);
      }
      return;
    }
    if (it == timers_.end()) {
      auto* t = new QTimer;
      t->setTimerType(Qt::PreciseTimer);
      // A tick during a delay waits for its end, as the pupil's input does.
      QObject::connect(t, &QTimer::timeout, [timer, instance] { wait_hold::tick(timer, instance); });
      it = timers_.emplace(key, t).first;
    }
    if (paused_.contains(instance)) {
      it->second->setInterval(intervalMs);
    } else {
      it->second->start(intervalMs);
    }
  }

  void pause(std::uint64_t instance, bool paused) override {
    if (paused ? !paused_.insert(instance).second : paused_.erase(instance) == 0) return;
    for (auto& [key, timer] : timers_) {
      if (key.first != instance) continue;
      if (paused) {
        timer->stop();
      } else {
        timer->start();
      }
    }
  }

 private:
  std::map<std::pair<std::uint64_t, ControlId>, QTimer*> timers_;
  std::set<std::uint64_t> paused_;
};

}  // namespace

std::unique_ptr<Screen> makeDesktopScreen() { return std::make_unique<DesktopScreen>(); }
std::unique_ptr<ModalRunner> makeEventLoopModalRunner() { return std::make_unique<EventLoopModalRunner>(); }
std::unique_ptr<Timers> makeQtTimers() { return std::make_unique<QtTimers>(); }

}  // namespace ui
