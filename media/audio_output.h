#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/mixer.h"
#include "media/output_backend.h"

namespace media {

// How long the output stays open with nothing to play. A sound device wakes its thread a hundred
// times a second even for silence; closed at rest, an idle program sleeps, and the next clip
// opens the device again as the first clip of the run does.
inline constexpr std::chrono::milliseconds kRestLimit{15000};

// The mixer and what drives it, opened on the first clip. SDL's default driver is tried first,
// then its "dummy" driver; when neither starts, a null output keeps the device's pace in silence.
// The output is closed once nothing has played for the rest limit.
class AudioOutput {
 public:
  static AudioOutput& instance();

  Mixer& mixer() { return mixer_; }
  // Opens the output unless it is open; returns once it is. Concurrent callers wait for the one
  // that opens it.
  void ensureStarted();
  // ensureStarted on a detached thread of its own.
  void startInBackground();

  // For tests: how long the output stays open with nothing to play.
  void setRestLimit(std::chrono::milliseconds limit);

  // For tests: close whatever drives the mixer now and choose what drives it from here on.
  void useDrivers(std::vector<std::string> drivers);
  void useManualMixing();
  std::string backendName();

 private:
  AudioOutput() = default;
  void closeBackend();
  void watchForRest();

  Mixer mixer_;
  std::mutex mutex_;
  // Guarded by mutex_: when a clip last asked for the output or a voice was last seen playing.
  std::chrono::steady_clock::time_point lastUse_;
  std::chrono::milliseconds restLimit_ = kRestLimit;
  std::condition_variable restWake_;
  bool restWatcherRunning_ = false;
  bool toldSoundIsOff_ = false;
  std::atomic<bool> started_{false};
  bool manual_ = false;
  std::vector<std::string> drivers_{"", "dummy"};
  std::unique_ptr<OutputBackend> backend_;
};

}  // namespace media
