#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "media/testing.h"

namespace media {

// Collects the events of testing.h. Off unless a test turns it on; then it takes a short lock on
// whichever thread reports, the audio thread included.
class EventRecorder {
 public:
  static EventRecorder& instance();
  bool enabled() const { return enabled_.load(std::memory_order_relaxed); }
  void start();
  void stop();
  void record(EventKind kind, std::uint64_t player, int block);
  std::vector<testing::Event> events();
  bool waitFor(EventKind kind, std::uint64_t player, std::chrono::milliseconds limit);

 private:
  std::atomic<bool> enabled_{false};
  std::mutex mutex_;
  std::condition_variable added_;
  std::vector<testing::Event> events_;
};

}  // namespace media
