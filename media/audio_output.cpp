#include "media/audio_output.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "media/null_output.h"
#include "media/sdl_output.h"

namespace media {

AudioOutput& AudioOutput::instance() {
  // Never destroyed: the audio thread and detached feeders may still use it while the process exits.
  static auto* output = new AudioOutput;
  return *output;
}

void AudioOutput::ensureStarted() {
  // Always under the lock: the rest watcher must not close the output between a clip's asking
  // for it here and its voice joining the mixer.
  std::lock_guard lock(mutex_);
  lastUse_ = std::chrono::steady_clock::now();
  if (started_.load()) return;
  if (!manual_) {
    std::string firstFailure;
    for (std::size_t i = 0; i < drivers_.size() && !backend_; ++i) {
      std::string failure;
      backend_ = openSdlOutput(mixer_, drivers_[i], failure);
      if (i == 0) firstFailure = failure;
    }
    if (!backend_) backend_ = openNullOutput(mixer_);
    // The one word the program says about sound: whoever started it from a terminal learns why
    // it is silent. Falling back is no fault, so nothing more; and it is said once, although the
    // output opens again after every rest.
    if (!drivers_.empty() && !firstFailure.empty() && !toldSoundIsOff_) {
      toldSoundIsOff_ = true;
      std::fprintf(stderr, "Sound is off: no sound device could be opened (%s).\n", firstFailure.c_str());
    }
  }
  started_.store(true);
  if (!restWatcherRunning_ && backend_) {
    restWatcherRunning_ = true;
    // Detached, as the instance is never destroyed; it sleeps while the output is closed.
    std::thread([this] { watchForRest(); }).detach();
  }
  restWake_.notify_all();
}

void AudioOutput::watchForRest() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  for (;;) {
    restWake_.wait(lock, [&] { return backend_ != nullptr; });
    // A few looks per rest limit: the output closes between one and 1.25 limits after the last
    // sound, and the watcher wakes a handful of times a minute at most.
    restWake_.wait_for(lock, std::max(restLimit_ / 4, std::chrono::milliseconds(10)));
    if (!backend_) continue;
    const auto now = Clock::now();
    if (mixer_.voiceCount() > 0 || !backend_->mayRest()) {
      lastUse_ = now;
    } else if (now - lastUse_ >= restLimit_) {
      closeBackend();
    }
  }
}

void AudioOutput::setRestLimit(std::chrono::milliseconds limit) {
  std::lock_guard lock(mutex_);
  restLimit_ = limit;
  restWake_.notify_all();
}

void AudioOutput::startInBackground() {
  if (started_.load()) return;
  std::thread([this] { ensureStarted(); }).detach();
}

void AudioOutput::closeBackend() {
  backend_.reset();
  started_.store(false);
}

void AudioOutput::useDrivers(std::vector<std::string> drivers) {
  std::lock_guard lock(mutex_);
  closeBackend();
  manual_ = false;
  drivers_ = std::move(drivers);
  toldSoundIsOff_ = false;
}

void AudioOutput::useManualMixing() {
  std::lock_guard lock(mutex_);
  closeBackend();
  manual_ = true;
}

std::string AudioOutput::backendName() {
  std::lock_guard lock(mutex_);
  if (manual_) return "manual";
  return backend_ ? backend_->name() : "none";
}

}  // namespace media
