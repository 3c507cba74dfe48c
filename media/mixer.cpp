/*
 * Keeps voice pointers in one list under a mutex. The audio thread's mix sums every voice into a
 * zeroed buffer, while feeders add, remove or discard their voice under the same lock, so no voice
 * changes during a mix.
 */
#include "media/mixer.h"

#include <algorithm>

#include "media/frame_sink.h"
#include "media/voice.h"

namespace media {

Mixer::Mixer() { voices_.reserve(64); }

void Mixer::add(Voice& voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(&voice);
}

void Mixer::remove(Voice& voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), &voice), voices_.end());
}

void Mixer::discard(Voice& voice) {
  std::lock_guard lock(mutex_);
  voice.discard();
}

void Mixer::mix(float* out, std::size_t frames) {
  const std::size_t samples = frames * kMixChannels;
  std::fill_n(out, samples, 0.0f);
  {
    std::lock_guard lock(mutex_);
    // The device stays open while nothing plays, so most mixes are of silence, which needs no
    // clamping.
    if (voices_.empty()) return;
    for (Voice* voice : voices_) voice->mixInto(out, frames);
  }
  // Clamping runs after the lock is released, as it touches only the caller's buffer.
  for (std::size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::size_t Mixer::voiceCount() {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

}  // namespace media
