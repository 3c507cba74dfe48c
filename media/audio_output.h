#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/mixer.h"
#include "media/output_backend.h"

namespace media {

// The mixer and what drives it, opened on the first clip. SDL's default driver is tried first,
// then its "dummy" driver; when neither starts, a null output keeps the device's pace in silence.
class AudioOutput {
 public:
  static AudioOutput& instance();

  Mixer& mixer() { return mixer_; }
  // Opens the output unless it is open; returns once it is. Concurrent callers wait for the one
  // that opens it.
  void ensureStarted();
  // ensureStarted on a detached thread of its own.
  void startInBackground();

  // For tests: close whatever drives the mixer now and choose what drives it from here on.
  void useDrivers(std::vector<std::string> drivers);
  void useManualMixing();
  std::string backendName();

 private:
  AudioOutput() = default;
  void closeBackend();

  Mixer mixer_;
  std::mutex mutex_;
  std::atomic<bool> started_{false};
  bool manual_ = false;
  std::vector<std::string> drivers_{"", "dummy"};
  std::unique_ptr<OutputBackend> backend_;
};

}  // namespace media
