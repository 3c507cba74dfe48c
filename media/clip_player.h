#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "media/audio.h"
#include "media/feeder_signals.h"
#include "media/voice.h"
#include "media/wave_format.h"

namespace media {

inline constexpr int kBlockCount = 20;
inline constexpr std::size_t kBlockBytes = 15360;
inline constexpr std::chrono::milliseconds kIdleLimit{8888};

// Streams one WAVE clip to a voice of the mixer from its own feeder thread, at most kBlockCount
// blocks of kBlockBytes ahead of what has been heard. The player owns itself: its thread tears it
// down when the clip has finished, was stopped, or no block came back within the idle limit.
class ClipPlayer final : public VoiceClient {
 public:
  // Copies the data chunk, opens the voice and starts the feeder. False only when no thread
  // could be started.
  // `onEnded`, when given, is called on the feeder thread once the player is out of the mixer
  // and the registry, just before the thread ends.
  static bool start(const WaveChunks& chunks, bool loop, ClipEnded onEnded = {});

  // Sets the stop event; the feeder notices at once. Called under the registry's lock.
  void stop() { signals_.stop(); }

 private:
  enum class End { Finished, Stopped, TimedOut };

  ClipPlayer(const WaveChunks& chunks, bool loop, ClipEnded onEnded);
  void run();
  End feed();
  bool writeBlock(std::size_t chunk);
  void restartPass();
  int freeBlocksNow();

  void blockDone(int block) override;
  void roomFreed() override;
  bool waitForRoom(const Voice& voice) override;

  const std::uint64_t serial_;
  const std::vector<std::uint8_t> samples_;
  const std::vector<std::uint8_t> format_;
  const bool loop_;
  ClipEnded onEnded_;
  std::size_t queued_ = 0;
  std::unique_ptr<std::uint8_t[]> blocks_;
  int nextBlock_ = 0;

  std::mutex lock_;  // guards freeBlocks_ between the feeder and the audio thread
  int freeBlocks_ = kBlockCount;
  FeederSignals signals_{kBlockCount, kBlockCount};

  std::unique_ptr<Voice> voice_;  // none when no output stream could be opened: silence
};

// The idle limit in force (tests may shorten it through testing.h).
std::chrono::milliseconds idleLimit();
void setIdleLimit(std::chrono::milliseconds limit);

}  // namespace media
