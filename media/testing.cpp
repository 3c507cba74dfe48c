/*
 * Thin hooks over the process-wide event recorder, audio output, player registry and MIDI player.
 * Event queries filter snapshots taken from the recorder, and the mixing hooks drive the mixer
 * directly once manual mixing is in use.
 */
#include "media/testing.h"

#include <thread>

#include "media/audio_output.h"
#include "media/clip_player.h"
#include "media/event_recorder.h"
#include "media/midi.h"
#include "media/player_registry.h"
#include "media/voice.h"

namespace media::testing {

void startRecording() { EventRecorder::instance().start(); }

void stopRecording() { EventRecorder::instance().stop(); }

std::vector<Event> recordedEvents() { return EventRecorder::instance().events(); }

std::vector<Event> recordedEvents(std::uint64_t player) {
  std::vector<Event> mine;
  // Filters a copy of the recorded events; the recorder keeps its own list.
  for (const Event& event : recordedEvents()) {
    if (event.player == player) mine.push_back(event);
  }
  return mine;
}

std::optional<std::uint64_t> newestPlayer() {
  std::optional<std::uint64_t> newest;
  for (const Event& event : recordedEvents()) {
    // Each match overwrites the last, so the final PlayerStarted in recorded order wins; nullopt
    // when none was recorded.
    if (event.kind == EventKind::PlayerStarted) newest = event.player;
  }
  return newest;
}

bool waitForEvent(EventKind kind, std::uint64_t player, std::chrono::milliseconds limit) {
  return EventRecorder::instance().waitFor(kind, player, limit);
}

void useDrivers(std::vector<std::string> drivers) {
  AudioOutput::instance().useDrivers(std::move(drivers));
}

void useManualMixing() { AudioOutput::instance().useManualMixing(); }

std::string outputName() { return AudioOutput::instance().backendName(); }

std::vector<float> mixFrames(std::size_t frames, std::chrono::milliseconds patience) {
  Mixer& mixer = AudioOutput::instance().mixer();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Polls every 200 microseconds until each voice holds `frames` frames or has its whole pass
  // decoded, or the deadline passes; the mix below runs either way.
  while (!mixer.allVoices([&](Voice& voice) {
    return voice.bufferedFrames() >= frames || voice.passComplete();
  }) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Two floats per frame, for interleaved stereo.
  std::vector<float> out(frames * 2);
  mixer.mix(out.data(), frames);
  return out;
}

std::size_t bufferedFrames() {
  std::size_t total = 0;
  // The lambda only adds up; it returns true for every voice.
  AudioOutput::instance().mixer().allVoices([&](Voice& voice) {
    total += voice.bufferedFrames();
    return true;
  });
  return total;
}

std::size_t livePlayers() { return PlayerRegistry::instance().alive(); }

bool waitUntilNoPlayers(std::chrono::milliseconds limit) {
  return PlayerRegistry::instance().waitUntilNoneAlive(limit);
}

bool midiPlaying() { return MidiPlayer::instance().playing(); }

// Qualified so the call reaches media::setIdleLimit; unqualified, lookup would find this function
// and it would call itself.
void setIdleLimit(std::chrono::milliseconds limit) { media::setIdleLimit(limit); }

void setRestLimit(std::chrono::milliseconds limit) { AudioOutput::instance().setRestLimit(limit); }

}  // namespace media::testing
