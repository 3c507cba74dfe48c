// The audio service's two latency goals: playClip returns within 1 ms, and the clip's first
// sample is in the mixer within 5 ms. The mixer is driven by hand (no device), so the figures are
// the service's own, free of a sound server's scheduling.

#include <benchmark/benchmark.h>

#include <chrono>

#include "media/audio.h"
#include "media/testing.h"
#include "wave_fixtures.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// 0: MS-ADPCM, 1: MP3.
const fixtures::Bytes& clipFor(int encoding) {
  // Like a book sentence (MS-ADPCM stereo 22 kHz) and an instruction (MP3 mono 24 kHz).
  static const fixtures::Bytes adpcm =
      fixtures::toneWave({22050, 2, 3.0}, fixtures::Encoding::MsAdpcm);
  static const fixtures::Bytes mp3 = fixtures::toneWave({24000, 1, 6.0}, fixtures::Encoding::Mp3);
  return encoding == 0 ? adpcm : mp3;
}

void stopAndWait() {
  media::stopAllClips();
  media::testing::waitUntilNoPlayers(5s);
}

void BM_PlayClipReturns(benchmark::State& state, int encoding) {
  media::testing::useManualMixing();
  const fixtures::Bytes& clip = clipFor(encoding);
  media::playClip(clip);  // opens the output once, outside the measurement
  stopAndWait();
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool started = media::playClip(clip);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!started) state.SkipWithError("playClip refused the clip");
    stopAndWait();
  }
}

void BM_PlayClipToFirstSample(benchmark::State& state, int encoding) {
  media::testing::useManualMixing();
  media::testing::startRecording();
  const fixtures::Bytes& clip = clipFor(encoding);
  media::playClip(clip);
  stopAndWait();
  for (auto _ : state) {
    const auto start = Clock::now();
    media::playClip(clip);
    const auto player = media::testing::newestPlayer();
    if (!player || !media::testing::waitForEvent(media::EventKind::FirstSample, *player, 1s)) {
      state.SkipWithError("no first sample");
      break;
    }
    for (const auto& event : media::testing::recordedEvents(*player)) {
      if (event.kind == media::EventKind::FirstSample) {
        state.SetIterationTime(std::chrono::duration<double>(event.at - start).count());
      }
    }
    stopAndWait();
    media::testing::startRecording();  // keeps the event list short
  }
  media::testing::stopRecording();
}

BENCHMARK_CAPTURE(BM_PlayClipReturns, adpcm, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayClipReturns, mp3, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayClipToFirstSample, adpcm, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayClipToFirstSample, mp3, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
