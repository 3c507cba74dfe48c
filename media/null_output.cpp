/*
 * Runs the mixer on its own thread with no device, one block of kDeviceFrames frames per period,
 * so voices are used up at the pace a device would set. The destructor sets stopping_ under the
 * lock, wakes the thread and joins it.
 */
#include "media/null_output.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "media/frame_sink.h"
#include "media/mixer.h"
#include "media/sdl_output.h"

namespace media {
namespace {

class NullOutput final : public OutputBackend {
 public:
  explicit NullOutput(Mixer& mixer) : mixer_(mixer), thread_([this] { run(); }) {}
  ~NullOutput() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  std::string name() const override { return "null"; }

 private:
  void run() {
    using Clock = std::chrono::steady_clock;
    // The period is kDeviceFrames frames at kMixRate, turned from seconds into the clock's ticks.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(kDeviceFrames) / kMixRate));
    std::vector<float> buffer(kDeviceFrames * kMixChannels);
    auto next = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      lock.unlock();
      mixer_.mix(buffer.data(), kDeviceFrames);
      lock.lock();
      // Each deadline grows from the one before rather than from now, so the pace does not drift;
      // after a late mix the next wait returns at once.
      next += period;
      wake_.wait_until(lock, next, [&] { return stopping_; });
    }
  }

  Mixer& mixer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // Declared last so the thread starts only once the mutex, condition variable and flag it uses
  // exist.
  std::thread thread_;
};

}  // namespace

std::unique_ptr<OutputBackend> openNullOutput(Mixer& mixer) {
  return std::make_unique<NullOutput>(mixer);
}

}  // namespace media
