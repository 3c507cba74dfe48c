#include "media/clip_player.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include "media/audio_output.h"
#include "media/decoder.h"
#include "media/events.h"
#include "media/player_registry.h"

namespace media {
namespace {

std::atomic<std::uint64_t> lastSerial{0};
std::atomic<std::chrono::milliseconds::rep> idleLimitMs{kIdleLimit.count()};

}  // namespace

std::chrono::milliseconds idleLimit() { return std::chrono::milliseconds(idleLimitMs.load()); }

void setIdleLimit(std::chrono::milliseconds limit) { idleLimitMs.store(limit.count()); }

ClipPlayer::ClipPlayer(const WaveChunks& chunks, bool loop, ClipEnded onEnded)
    : serial_(++lastSerial),
      samples_(chunks.data.begin(), chunks.data.end()),
      format_(chunks.format.begin(), chunks.format.end()),
      loop_(loop),
      onEnded_(std::move(onEnded)),
      blocks_(new std::uint8_t[kBlockCount * kBlockBytes]) {
  // The format block is used as the clip gave it; readWaveFormat accepts any 16 bytes or more.
  if (auto format = readWaveFormat(format_)) {
    if (auto decoder = openDecoder(*format)) {
      voice_ = std::make_unique<Voice>(std::move(decoder), *this, serial_);
    }
  }
}

bool ClipPlayer::start(const WaveChunks& chunks, bool loop, ClipEnded onEnded) {
  AudioOutput& output = AudioOutput::instance();
  output.ensureStarted();
  auto* player = new ClipPlayer(chunks, loop, std::move(onEnded));
  if (player->voice_) output.mixer().add(*player->voice_);
  PlayerRegistry& registry = PlayerRegistry::instance();
  registry.playerBorn();
  registry.add(*player);
  reportEvent(EventKind::PlayerStarted, player->serial_);
  try {
    std::thread([player] { player->run(); }).detach();
  } catch (const std::system_error&) {
    registry.remove(*player);
    if (player->voice_) output.mixer().remove(*player->voice_);
    delete player;
    registry.playerGone();
    return false;
  }
  return true;
}

void ClipPlayer::run() {
  const End end = feed();
  Mixer& mixer = AudioOutput::instance().mixer();
  // Stopped or stalled: whatever is still queued is dropped and its blocks come back.
  if (end != End::Finished && voice_) mixer.discard(*voice_);
  reportEvent(end == End::Finished  ? EventKind::PlayerFinished
              : end == End::Stopped ? EventKind::PlayerStopped
                                    : EventKind::PlayerTimedOut,
              serial_);
  PlayerRegistry& registry = PlayerRegistry::instance();
  registry.remove(*this);
  if (voice_) mixer.remove(*voice_);
  const std::uint64_t serial = serial_;
  const ClipEnded onEnded = std::move(onEnded_);
  delete this;
  // Told only now: whoever hears of the end may start the next clip at once, and this one must
  // no longer be in the mixer's sum nor among the players a stop reaches.
  if (onEnded) {
    onEnded(end == End::Finished  ? ClipEnd::Finished
            : end == End::Stopped ? ClipEnd::Stopped
                                  : ClipEnd::TimedOut);
  }
  reportEvent(EventKind::PlayerEnded, serial);
  registry.playerGone();
}

ClipPlayer::End ClipPlayer::feed() {
  for (;;) {
    switch (signals_.waitForFree(idleLimit())) {
      case FeederSignals::Wake::Stop:
        return End::Stopped;
      case FeederSignals::Wake::Timeout:
        return End::TimedOut;
      case FeederSignals::Wake::Free:
        break;
    }
    const int free = freeBlocksNow();
    if (free < 1) continue;
    const std::size_t remaining = samples_.size() - queued_;
    if (remaining > 0) {
      if (!writeBlock(std::min(kBlockBytes, remaining))) {
        return signals_.stopped() ? End::Stopped : End::TimedOut;
      }
      continue;
    }
    if (free < kBlockCount) continue;  // the last blocks are still sounding
    if (!loop_) return End::Finished;
    restartPass();
  }
}

bool ClipPlayer::writeBlock(std::size_t chunk) {
  const int block = nextBlock_;
  std::uint8_t* bytes = blocks_.get() + static_cast<std::size_t>(block) * kBlockBytes;
  std::memcpy(bytes, samples_.data() + queued_, chunk);
  queued_ += chunk;
  nextBlock_ = (nextBlock_ + 1) % kBlockCount;
  // Counted before the write: the mixer may play the block out before the write returns.
  {
    std::lock_guard lock(lock_);
    --freeBlocks_;
  }
  reportEvent(EventKind::BlockWritten, serial_, block);
  // Without a stream the block never comes back, and the idle limit ends the player.
  if (!voice_) return true;
  return voice_->write(Bytes(bytes, chunk), block, queued_ == samples_.size());
}

void ClipPlayer::restartPass() {
  {
    std::lock_guard lock(lock_);
    queued_ = 0;
    nextBlock_ = 0;
    freeBlocks_ = kBlockCount;
  }
  signals_.releaseFree(kBlockCount);
  reportEvent(EventKind::PassRestarted, serial_);
}

int ClipPlayer::freeBlocksNow() {
  std::lock_guard lock(lock_);
  return freeBlocks_;
}

void ClipPlayer::blockDone(int block) {
  // Reported first: once the block counts as free, the feeder may act on it at once.
  reportEvent(EventKind::BlockReturned, serial_, block);
  {
    std::lock_guard lock(lock_);
    ++freeBlocks_;
  }
  signals_.releaseFree(1);
}

void ClipPlayer::roomFreed() { signals_.poke(); }

bool ClipPlayer::waitForRoom(const Voice& voice) {
  return signals_.waitUntil([&] { return voice.hasRoom(); }, idleLimit());
}

}  // namespace media
