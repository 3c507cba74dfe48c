#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace media {

// A player's counting semaphore of free blocks and its stop event, behind one condition variable
// so that the feeder can wait for either (std::counting_semaphore cannot be waited on together
// with anything else). The stop event stays set once set.
class FeederSignals {
 public:
  enum class Wake { Free, Stop, Timeout };

  FeederSignals(int initial, int maximum) : count_(initial), maximum_(maximum) {}

  // Takes one free block, or reports the stop or `limit` passing without either.
  Wake waitForFree(std::chrono::milliseconds limit);
  // Waits until `ready()` holds (checked under the lock; callers wake it with poke()). False on
  // stop, or when `limit` passes without it.
  template <typename Ready>
  bool waitUntil(Ready ready, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const bool woke = changed_.wait_for(lock, limit, [&] { return stop_ || ready(); });
    return woke && !stop_;
  }

  // Returns `n` blocks; the count never exceeds the maximum.
  void releaseFree(int n);
  void stop();
  bool stopped();
  void poke();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_;
  const int maximum_;
  bool stop_ = false;
};

}  // namespace media
