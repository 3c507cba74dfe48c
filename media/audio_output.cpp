#include "media/audio_output.h"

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
    for (const std::string& driver : drivers_) {
      backend_ = openSdlOutput(mixer_, driver);
      if (backend_) break;
    }
    if (!backend_) backend_ = openNullOutput(mixer_);
  }
  started_.store(true);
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
