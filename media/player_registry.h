#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace media {

class ClipPlayer;

// `activePlayers` under the one process-wide lock. A player's own lock is never taken while this
// one is held, and the other way round.
class PlayerRegistry {
 public:
  static PlayerRegistry& instance();

  void add(ClipPlayer& player);
  void remove(ClipPlayer& player);
  void stopAll();

  // Players whose thread has not finished yet, including those already out of `activePlayers`.
  void playerBorn();
  void playerGone();
  std::size_t alive();
  bool waitUntilNoneAlive(std::chrono::milliseconds limit);

 private:
  std::mutex lock_;
  std::vector<ClipPlayer*> activePlayers_;
  std::mutex aliveLock_;
  std::condition_variable aliveChanged_;
  std::size_t alive_ = 0;
};

}  // namespace media
