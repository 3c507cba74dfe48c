#pragma once

#include <cstdint>

namespace media {

// What the service reports to an attached recorder (tests and benchmarks only; see testing.h).
enum class EventKind {
  PlayerStarted,
  BlockWritten,
  BlockReturned,
  FirstSample,
  PassRestarted,
  PlayerFinished,
  PlayerStopped,
  PlayerTimedOut,
  PlayerEnded,  // the player's thread is about to end; nothing of the player remains
};

// Cheap when nothing records: one relaxed atomic load.
void reportEvent(EventKind kind, std::uint64_t player, int block = -1);

}  // namespace media
