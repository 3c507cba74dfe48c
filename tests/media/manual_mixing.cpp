/*
 * Switches the service to hand-driven mixing and records its events for each test, then pulls
 * interleaved stereo output in 512-frame chunks as fast as the loop runs. TearDown stops every
 * clip, waits up to five seconds for players to go, stops recording and puts the idle limit back
 * to 8888 ms, so a test that shortens the limit does not affect the next one.
 */
#include "manual_mixing.h"

#include <thread>

#include "media/audio.h"

namespace mediatest {

void ManualMixingTest::SetUp() {
  media::testing::useManualMixing();
  media::testing::startRecording();
}

void ManualMixingTest::TearDown() {
  media::stopAllClips();
  EXPECT_TRUE(media::testing::waitUntilNoPlayers(5s)) << "players outlived the test";
  media::testing::stopRecording();
  media::testing::setIdleLimit(8888ms);
}

namespace {

// Mixing outruns the feeders by far. Where nothing is decoded yet, give them a moment before
// mixing silence, so that the output has no gaps that real time would not have.
void waitBrieflyForFrames() {
  const auto deadline = std::chrono::steady_clock::now() + 50ms;
  while (media::testing::bufferedFrames() == 0 && media::testing::livePlayers() > 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100us);
  }
}

std::vector<float> mix(double seconds, bool untilPlayersEnd) {
  std::vector<float> out;
  // There are two floats per frame at 48 kHz, so 1.5 seconds gives a limit of 144,000 floats. The
  // last chunk may carry the output past that limit.
  const auto limit = static_cast<std::size_t>(seconds * 48000) * 2;
  while (out.size() < limit) {
    waitBrieflyForFrames();
    // The player count is read after the brief wait, so a player whose frames are still being
    // decoded is not mistaken for one that has ended.
    if (untilPlayersEnd && media::testing::livePlayers() == 0) break;
    const std::vector<float> chunk = media::testing::mixFrames(512);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace

std::vector<float> ManualMixingTest::mixWhilePlaying(double maxSeconds) { return mix(maxSeconds, true); }

std::vector<float> ManualMixingTest::mixSeconds(double seconds) { return mix(seconds, false); }

std::uint64_t ManualMixingTest::newestPlayer() {
  const auto player = media::testing::newestPlayer();
  EXPECT_TRUE(player.has_value());
  return player.value_or(0);
}

std::size_t ManualMixingTest::countEvents(std::uint64_t player, media::EventKind kind) {
  std::size_t count = 0;
  for (const auto& event : media::testing::recordedEvents(player)) count += event.kind == kind;
  return count;
}

}  // namespace mediatest
