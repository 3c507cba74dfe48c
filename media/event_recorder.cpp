/*
 * Records timestamped events in one list under a mutex, notifying a condition variable on each
 * append so that waitFor can block until an event of a given kind for a given player appears.
 * reportEvent checks the enabled flag first, so nothing locks while recording is off.
 */
#include "media/event_recorder.h"

#include <algorithm>

namespace media {

EventRecorder& EventRecorder::instance() {
  static auto* recorder = new EventRecorder;
  return *recorder;
}

void EventRecorder::start() {
  std::lock_guard lock(mutex_);
  events_.clear();
  events_.reserve(4096);
  enabled_.store(true);
}

void EventRecorder::stop() { enabled_.store(false); }

void EventRecorder::record(EventKind kind, std::uint64_t player, int block) {
  // The time is taken before the lock, so that waiting for the lock does not shift the stamp.
  const auto at = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(mutex_);
    events_.push_back({kind, player, block, at});
  }
  added_.notify_all();
}

std::vector<testing::Event> EventRecorder::events() {
  std::lock_guard lock(mutex_);
  return events_;
}

bool EventRecorder::waitFor(EventKind kind, std::uint64_t player, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return added_.wait_for(lock, limit, [&] {
    return std::any_of(events_.begin(), events_.end(), [&](const testing::Event& event) {
      return event.kind == kind && event.player == player;
    });
  });
}

void reportEvent(EventKind kind, std::uint64_t player, int block) {
  EventRecorder& recorder = EventRecorder::instance();
  if (recorder.enabled()) recorder.record(kind, player, block);
}

}  // namespace media
