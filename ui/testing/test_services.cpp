/*
 * Test doubles for the UI services (clock, random numbers, dialogs, screen, modal loop, timers,
 * audio) and the fixture that installs them. TestServices moves the real services aside, installs
 * the doubles, and keeps raw pointers to them so tests can drive them. ManualTimers shares the
 * ManualClock and moves it forward tick by tick. Timer ticks run handlers through deliverTick, and
 * each tick is followed by rethrowDeferredFatal, so a handler's fatal error reaches the test at
 * the call that caused it.
 */
#include "ui/testing/test_services.h"

#include <cstdlib>
#include <utility>

#include <QCoreApplication>
#include <QEvent>

#include "ui/design.h"
#include "ui/view_bridge.h"
#include "ui/window.h"
#include "ui/window_registry.h"

namespace ui::testing {

void ScriptedRandom::reseed() {
  ++reseeds;
  // The manual clock stands still between test steps, so the counter makes two reseeds at the same
  // time still seed differently.
  generator_.seed(static_cast<std::uint32_t>(services().clock->nowMs()) + counter_++);
}

void ScriptedRandom::reseed(std::uint32_t seed) {
  ++reseeds;
  generator_.seed(seed);
}

void ScriptedRandom::queue(std::vector<std::int32_t> raw) { queued_.insert(queued_.end(), raw.begin(), raw.end()); }

int ScriptedRandom::between(int a, int b) {
  // An empty range (b < a) is fatal, which throws under the fixture's fatal mode.
  if (b < a) fatal("随机数的范围不对");
  std::int32_t r;
  // Queued raw values are used first, oldest first; only when the queue is empty does the
  // generator draw.
  if (!queued_.empty()) {
    r = queued_.front();
    queued_.pop_front();
  } else {
    r = static_cast<std::int32_t>(generator_());
  }
  // Widening to 64 bits keeps llabs of INT32_MIN and a span like b − a + 1 over the full int range
  // from overflowing. Example: between(1, 6) with queued r = −7 gives 1 + 7 % 6 = 2.
  return static_cast<int>(a + std::llabs(static_cast<std::int64_t>(r)) % (static_cast<std::int64_t>(b) - a + 1));
}

int ScriptedDialogs::messageBox(const std::string& text, int style, const std::string& title) {
  shown.push_back({text, style, title});
  // A scripted answer is used even if it names a button the box does not have.
  if (!answers_.empty()) {
    int a = answers_.front();
    answers_.pop_front();
    return a;
  }
  // The low four style bits pick the button set; the default answer is that set's first button.
  switch (style & 0xF) {
    case kMbAbortRetryIgnore: return kIdAbort;
    case kMbYesNoCancel:
    case kMbYesNo: return kIdYes;
    case kMbRetryCancel: return kIdRetry;
    default: return kIdOk;
  }
}

void ScriptedModalRunner::run(WindowId window, std::uint64_t instance) {
  const WindowDesign* d = findDesign(window);
  // A window without a design is recorded under an empty name.
  const std::string name = d != nullptr ? d->name : std::string();
  runs.push_back(name);
  auto it = scripts_.find(name);
  // The script runs only while loadedInstance still finds the instance, so a window unloaded by
  // its created handler gets no script.
  if (it != scripts_.end() && loadedInstance(instance) != nullptr) it->second(window);
}

void ManualTimers::schedule(ControlRef timer, std::uint64_t instance, int intervalMs) {
  // Keyed by instance as well as control, so the same timer in two loaded instances ticks
  // separately.
  const auto key = std::make_pair(instance, timer.control);
  if (intervalMs <= 0) {
    entries_.erase(key);
    return;
  }
  // Rescheduling restarts the full interval from now. A timer started while its instance is paused
  // starts paused.
  entries_[key] = Entry{timer, instance, intervalMs, clock_.nowMs() + intervalMs, paused_.contains(instance)};
}

void ManualTimers::pause(std::uint64_t instance, bool paused) {
  // Returns early when the state does not change, so resuming twice does not push due times back.
  if (paused ? !paused_.insert(instance).second : paused_.erase(instance) == 0) return;
  for (auto& [key, e] : entries_) {
    if (e.instance != instance) continue;
    e.paused = paused;
    // Resuming gives a whole fresh interval rather than the time that was left.
    if (!paused) e.due = clock_.nowMs() + e.interval;
  }
}

const ManualTimers::Entry* ManualTimers::find(ControlRef timer) const {
  for (const auto& [key, e] : entries_) {
    // Paused entries and entries of unloaded instances count as stopped for running, interval and
    // fire.
    if (e.ref == timer && !e.paused && loadedInstance(e.instance) != nullptr) return &e;
  }
  return nullptr;
}

bool ManualTimers::running(ControlRef timer) const { return find(timer) != nullptr; }

int ManualTimers::interval(ControlRef timer) const {
  const Entry* e = find(timer);
  return e != nullptr ? e->interval : 0;
}

bool ManualTimers::fire(ControlRef timer) {
  const Entry* e = find(timer);
  if (e == nullptr) return false;
  // The instance is copied first because the tick's handler may reschedule or erase this entry.
  const std::uint64_t instance = e->instance;
  deliverTick(timer, instance);
  rethrowDeferredFatal();
  return true;
}

void ManualTimers::advance(std::int64_t ms) {
  // Example: now 1000, interval 300, due 1300, advance(700). This gives ticks at 1300 and 1600;
  // the entry is left due at 1900 and the clock ends at 1700.
  const std::int64_t end = clock_.nowMs() + ms;
  while (true) {
    const Entry* next = nullptr;
    // The map is rescanned after every tick because handlers may add, stop or pause timers. Among
    // equal due times, the first in key order wins.
    for (const auto& [key, e] : entries_) {
      if (!e.paused && e.due <= end && (next == nullptr || e.due < next->due)) next = &e;
    }
    if (next == nullptr) break;
    // The entry is copied because the tick may change or erase it in the map.
    Entry tick = *next;
    entries_[{tick.instance, tick.ref.control}].due = tick.due + tick.interval;
    // An overdue tick never moves the clock backwards.
    if (tick.due > clock_.nowMs()) clock_.set(tick.due);
    deliverTick(tick.ref, tick.instance);
    rethrowDeferredFatal();
  }
  clock_.set(end);
}

std::vector<AudioCall> RecordingAudio::plays() const {
  std::vector<AudioCall> out;
  for (const AudioCall& c : calls) {
    if (c.what == AudioCall::What::Play) out.push_back(c);
  }
  return out;
}

void RecordingAudio::stopAllClips() {
  calls.push_back({AudioCall::What::StopAll, nullptr, 0, false});
  // Stopping moves the end callbacks aside without running them; deliverStoppedEnds runs them
  // later.
  for (auto& ended : sounding_) stopped_.push_back(std::move(ended));
  sounding_.clear();
}

void RecordingAudio::playClipThen(media::Clip clip, std::function<void()> ended) {
  calls.push_back({AudioCall::What::Play, clip.data(), clip.size(), false});
  sounding_.push_back(std::move(ended));
}

bool RecordingAudio::endClip() {
  if (sounding_.empty()) return false;
  std::function<void()> ended = std::move(sounding_.front());
  // The callback is taken out before it runs, so it may play another clip without disturbing the
  // list.
  sounding_.erase(sounding_.begin());
  ended();
  return true;
}

int RecordingAudio::deliverStoppedEnds() {
  // Swapping the list out first means that callbacks which stop clips again queue up for the next
  // call, not for this loop.
  std::vector<std::function<void()>> ends = std::exchange(stopped_, {});
  for (auto& ended : ends) ended();
  return static_cast<int>(ends.size());
}

void flushDeletedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TestServices::TestServices() : savedMode_(fatalMode()) {
  Services& s = services();
  saved_ = std::move(s);
  auto clock = std::make_unique<ManualClock>();
  // Raw pointers are kept before ownership moves into services(); they stay valid while the
  // doubles are installed.
  clock_ = clock.get();
  auto random = std::make_unique<ScriptedRandom>();
  random_ = random.get();
  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs_ = dialogs.get();
  auto screen = std::make_unique<FixedScreen>();
  screen_ = screen.get();
  auto modal = std::make_unique<ScriptedModalRunner>();
  modal_ = modal.get();
  auto timers = std::make_unique<ManualTimers>(*clock_);
  timers_ = timers.get();
  auto audio = std::make_unique<RecordingAudio>();
  audio_ = audio.get();
  s.clock = std::move(clock);
  s.random = std::move(random);
  s.dialogs = std::move(dialogs);
  s.screen = std::move(screen);
  s.modal = std::move(modal);
  s.timers = std::move(timers);
  s.audio = std::move(audio);
  setFatalMode(FatalMode::Throw);
}

TestServices::~TestServices() {
  // Windows are closed and their widgets deleted while the doubles are still installed; only then
  // are the previous services and fatal mode restored.
  destroyAllWindows();
  flushDeletedWidgets();
  services() = std::move(saved_);
  setFatalMode(savedMode_);
}

}  // namespace ui::testing
