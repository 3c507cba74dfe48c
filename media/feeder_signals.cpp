#include "media/feeder_signals.h"

#include <algorithm>

namespace media {

FeederSignals::Wake FeederSignals::waitForFree(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, limit, [&] { return stop_ || count_ > 0; })) return Wake::Timeout;
  // The stop event comes first, as when both are signalled at once.
  if (stop_) return Wake::Stop;
  --count_;
  return Wake::Free;
}

void FeederSignals::releaseFree(int n) {
  {
    std::lock_guard lock(mutex_);
    count_ = std::min(count_ + n, maximum_);
  }
  changed_.notify_all();
}

void FeederSignals::stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
}

bool FeederSignals::stopped() {
  std::lock_guard lock(mutex_);
  return stop_;
}

void FeederSignals::poke() {
  // Taking the lock orders this wake-up after a waiter's check of its condition.
  { std::lock_guard lock(mutex_); }
  changed_.notify_all();
}

}  // namespace media
