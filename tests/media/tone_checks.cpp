/*
 * Checks that a mixed segment matches a fixture tone, using the sound analysis measurements.
 */
#include "tone_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mediatest {

void expectSoundsLikeTone(const std::vector<float>& out, const sound::Segment& segment,
                          const fixtures::Tone& tone) {
  EXPECT_NEAR(segment.seconds(), tone.seconds, tone.seconds * 0.1);
  const sound::Level level = sound::levelOf(out, segment);
  // A sine's RMS is its amplitude divided by √2, so an amplitude of 0.3 gives about 0.212.
  const double expectedRms = tone.amplitude / std::sqrt(2.0);
  EXPECT_NEAR(level.rmsLeft, expectedRms, expectedRms * 0.15);
  EXPECT_NEAR(level.rmsRight, expectedRms, expectedRms * 0.15);
  EXPECT_NEAR(sound::dominantFrequency(out, segment), tone.frequency, tone.frequency * 0.02);
}

}  // namespace mediatest
