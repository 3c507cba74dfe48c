#pragma once

// Measures what came out of the mixer: interleaved float stereo at 48 kHz.

#include <cstddef>
#include <vector>

namespace sound {

inline constexpr int kRate = 48000;

struct Segment {
  std::size_t firstFrame = 0;
  std::size_t endFrame = 0;  // one past the last loud frame
  double seconds() const { return static_cast<double>(endFrame - firstFrame) / kRate; }
};

// Stretches where either channel exceeds `threshold`, with quiet gaps shorter than `bridge`
// seconds (a tone's zero crossings) bridged over.
std::vector<Segment> loudSegments(const std::vector<float>& stereo, float threshold = 0.02f,
                                  double bridge = 0.02);

struct Level {
  double rmsLeft = 0;
  double rmsRight = 0;
  float peak = 0;
};
Level levelOf(const std::vector<float>& stereo, const Segment& segment);

// Amplitude of the left channel's component at `frequency` (Goertzel): about A for a sine of
// amplitude A at that frequency, near 0 for one well away from it.
double toneStrength(const std::vector<float>& stereo, const Segment& segment, double frequency);

// Frequency of the left channel from its upward zero crossings.
double dominantFrequency(const std::vector<float>& stereo, const Segment& segment);

}  // namespace sound
