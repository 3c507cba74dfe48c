#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace media {

class Voice;

// Sums the voices into the output. The lock is held by the audio thread for one mix and by a
// feeder only to add, reset or remove its voice, never while it decodes or waits.
class Mixer {
 public:
  Mixer();
  void add(Voice& voice);
  void remove(Voice& voice);
  // Drops what `voice` has not played yet and returns its pending blocks.
  void discard(Voice& voice);
  // Audio thread: fills `out` (interleaved stereo) with the sum of the voices, clamped to [-1, 1].
  void mix(float* out, std::size_t frames);
  std::size_t voiceCount();
  // Runs `check` on every voice under the lock (tests: how much each voice holds).
  template <typename Check>
  bool allVoices(Check check) {
    std::lock_guard lock(mutex_);
    for (Voice* voice : voices_) {
      if (!check(*voice)) return false;
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<Voice*> voices_;
};

}  // namespace media
