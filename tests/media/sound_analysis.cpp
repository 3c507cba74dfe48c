/*
 * Measures interleaved stereo at 48 kHz. loudSegments finds where the sound is, and the other
 * helpers read a segment's level, the left channel's strength at one frequency, and its pitch.
 */
#include "sound_analysis.h"

#include <algorithm>
#include <cmath>

namespace sound {

std::vector<Segment> loudSegments(const std::vector<float>& stereo, float threshold, double bridge) {
  const std::size_t frames = stereo.size() / 2;
  // 0.02 s gives 960 frames. A loud frame at most that many frames past a segment's end extends
  // the segment instead of starting a new one.
  const auto bridgeFrames = static_cast<std::size_t>(bridge * kRate);
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < frames; ++i) {
    const bool loud = std::fabs(stereo[2 * i]) > threshold || std::fabs(stereo[2 * i + 1]) > threshold;
    if (!loud) continue;
    if (!segments.empty() && i - segments.back().endFrame <= bridgeFrames) {
      segments.back().endFrame = i + 1;
    } else {
      segments.push_back({i, i + 1});
    }
  }
  return segments;
}

Level levelOf(const std::vector<float>& stereo, const Segment& segment) {
  Level level;
  double left = 0;
  double right = 0;
  for (std::size_t i = segment.firstFrame; i < segment.endFrame; ++i) {
    left += stereo[2 * i] * stereo[2 * i];
    right += stereo[2 * i + 1] * stereo[2 * i + 1];
    level.peak = std::max({level.peak, std::fabs(stereo[2 * i]), std::fabs(stereo[2 * i + 1])});
  }
  // The count is at least 1, so an empty segment gives a level of zero instead of dividing by
  // zero.
  const double n = std::max<std::size_t>(1, segment.endFrame - segment.firstFrame);
  level.rmsLeft = std::sqrt(left / n);
  level.rmsRight = std::sqrt(right / n);
  return level;
}

double toneStrength(const std::vector<float>& stereo, const Segment& segment, double frequency) {
  // The Goertzel recurrence runs over the left channel. The power formula gives the squared
  // magnitude of the single DFT bin at w, and 2·√power / n turns that into amplitude.
  const double w = 2 * M_PI * frequency / kRate;
  const double coefficient = 2 * std::cos(w);
  double s1 = 0;
  double s2 = 0;
  for (std::size_t i = segment.firstFrame; i < segment.endFrame; ++i) {
    const double s0 = stereo[2 * i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double n = std::max<std::size_t>(1, segment.endFrame - segment.firstFrame);
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / n;
}

double dominantFrequency(const std::vector<float>& stereo, const Segment& segment) {
  std::size_t crossings = 0;
  std::size_t first = 0;
  std::size_t last = 0;
  for (std::size_t i = segment.firstFrame + 1; i < segment.endFrame; ++i) {
    if (stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // The first and last upward crossings span crossings − 1 periods. For example, 11 crossings over
  // 1,090 frames give 10 × 48000 / 1090 ≈ 440 Hz.
  return static_cast<double>(crossings - 1) * kRate / static_cast<double>(last - first);
}

}  // namespace sound
