#include "media/audio_output.h"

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
  if (started_.load()) return;
  std::lock_guard lock(mutex_);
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
    // it is silent. Falling back is no fault, so nothing more.
    if (!drivers_.empty() && !firstFailure.empty()) {
      std::fprintf(stderr, "Sound is off: no sound device could be opened (%s).\n", firstFailure.c_str());
    }
  }
  started_.store(true);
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
