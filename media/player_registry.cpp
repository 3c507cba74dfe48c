/*
 * Keeps the active players under lock_ so stopAll can reach them, and separately counts players
 * still alive under aliveLock_ so a waiter can block until that count reaches zero.
 */
#include "media/player_registry.h"

#include <algorithm>

#include "media/clip_player.h"

namespace media {

PlayerRegistry& PlayerRegistry::instance() {
  // Never destroyed: detached feeders may still finish their teardown while the process exits.
  static auto* registry = new PlayerRegistry;
  return *registry;
}

void PlayerRegistry::add(ClipPlayer& player) {
  std::lock_guard lock(lock_);
  activePlayers_.push_back(&player);
}

void PlayerRegistry::remove(ClipPlayer& player) {
  std::lock_guard lock(lock_);
  // Erases every entry for the player; a player not in the list leaves it unchanged.
  activePlayers_.erase(std::remove(activePlayers_.begin(), activePlayers_.end(), &player),
                       activePlayers_.end());
}

void PlayerRegistry::stopAll() {
  std::lock_guard lock(lock_);
  // stop() runs with lock_ held, and lock_ is not recursive, so stop must not call add or remove.
  for (ClipPlayer* player : activePlayers_) player->stop();
}

void PlayerRegistry::playerBorn() {
  std::lock_guard lock(aliveLock_);
  ++alive_;
}

void PlayerRegistry::playerGone() {
  {
    std::lock_guard lock(aliveLock_);
    --alive_;
  }
  aliveChanged_.notify_all();
}

std::size_t PlayerRegistry::alive() {
  std::lock_guard lock(aliveLock_);
  return alive_;
}

bool PlayerRegistry::waitUntilNoneAlive(std::chrono::milliseconds limit) {
  std::unique_lock lock(aliveLock_);
  // The predicate covers a count already at zero and spurious wakeups; false means the limit
  // passed with players still alive.
  return aliveChanged_.wait_for(lock, limit, [&] { return alive_ == 0; });
}

}  // namespace media
