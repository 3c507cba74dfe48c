#pragma once

// A test that drives the mixer by hand, faster than real time, and records the service's events.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "media/testing.h"

namespace mediatest {

using namespace std::chrono_literals;

class ManualMixingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mixes 512 frames at a time until no player is alive or `maxSeconds` of output are made.
  static std::vector<float> mixWhilePlaying(double maxSeconds);
  static std::vector<float> mixSeconds(double seconds);
  // The serial of the player that the last playClip started.
  static std::uint64_t newestPlayer();
  static std::size_t countEvents(std::uint64_t player, media::EventKind kind);
};

}  // namespace mediatest
