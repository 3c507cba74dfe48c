#pragma once

// Hooks for the media tests and benchmarks only; the program uses audio.h alone.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/events.h"

namespace media::testing {

struct Event {
  EventKind kind;
  std::uint64_t player;  // serial number, 1 for the first player of the process
  int block;             // -1 where no block is concerned
  std::chrono::steady_clock::time_point at;
};

// Events are kept from startRecording() until stopRecording().
void startRecording();
void stopRecording();
std::vector<Event> recordedEvents();
std::vector<Event> recordedEvents(std::uint64_t player);
// The serial of the newest player that started while recording.
std::optional<std::uint64_t> newestPlayer();
bool waitForEvent(EventKind kind, std::uint64_t player, std::chrono::milliseconds limit);

// What drives the mixer. Each call closes the current output; the next clip opens the new one.
void useDrivers(std::vector<std::string> drivers);
void useManualMixing();
std::string outputName();

// Manual mixing: runs the mixer once for `frames` frames and returns what it produced
// (interleaved stereo). First waits (up to `patience`) until every voice holds that many frames
// or has decoded its whole pass, so that a test mixing faster than real time hears no gaps.
std::vector<float> mixFrames(std::size_t frames,
                             std::chrono::milliseconds patience = std::chrono::milliseconds(2000));

// Frames decoded and not yet mixed, over all voices.
std::size_t bufferedFrames();
std::size_t livePlayers();
bool waitUntilNoPlayers(std::chrono::milliseconds limit);
bool midiPlaying();
// Shortens (or restores) how long the output stays open with nothing to play.
void setRestLimit(std::chrono::milliseconds limit);
// Shortens (or restores) the time a player waits for a block before it gives up.
void setIdleLimit(std::chrono::milliseconds limit);

}  // namespace media::testing
