#pragma once

#include <cstddef>

namespace media {

// The mixer's format: interleaved float stereo at 48 kHz.
inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

// Receives decoded frames in the mixer's format. put() returns false when the receiver gives up
// (the player was stopped or the output stalled); the producer then stops at once.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual bool put(const float* frames, std::size_t frameCount) = 0;
};

}  // namespace media
