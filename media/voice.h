#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "media/decoder.h"
#include "media/frame_sink.h"

namespace media {

// The player behind a voice. blockDone and roomFreed are called on the audio thread (or on the
// feeder while it resets the voice) and must only take short locks.
class VoiceClient {
 public:
  virtual ~VoiceClient() = default;
  virtual void blockDone(int block) = 0;
  virtual void roomFreed() = 0;
  // Called on the feeder thread while a write waits for the mixer to make room in `voice`.
  // Returns false when the player was stopped or no room came within the idle limit.
  virtual bool waitForRoom(const class Voice& voice) = 0;
};

// One output stream of the mixer. The feeder writes a block: it is decoded at once into a ring of
// mixer-format frames, and the block is reported done when the mixer has played its last frame.
// The ring has one writer (the feeder) and one reader (the mixer), so it needs no lock.
class Voice final : private FrameSink {
 public:
  static constexpr std::size_t kRingFrames = std::size_t{1} << 17;  // about 2.7 s

  Voice(std::unique_ptr<Decoder> decoder, VoiceClient& client, std::uint64_t player);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Feeder side. `lastOfPass` flushes what the decoder holds back so the whole clip sounds.
  // Returns false when the player was stopped or the output stalled meanwhile.
  bool write(Bytes bytes, int block, bool lastOfPass);
  bool hasRoom() const;
  std::size_t bufferedFrames() const;
  bool passComplete() const { return passComplete_.load(); }

  // Mixer side (audio thread, under the mixer's lock): adds up to `frames` frames into `out`.
  void mixInto(float* out, std::size_t frames);
  // Under the mixer's lock: drops every frame not yet played and returns every pending block.
  void discard();

 private:
  struct BlockEnd {
    std::uint64_t endFrame = 0;
    int block = 0;
  };
  static constexpr std::size_t kMaxPendingBlocks = 32;

  bool put(const float* frames, std::size_t frameCount) override;
  void completeBlocksUpTo(std::uint64_t frame);

  std::unique_ptr<Decoder> decoder_;
  VoiceClient& client_;
  std::uint64_t player_;
  std::unique_ptr<float[]> ring_;
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> played_{0};
  std::atomic<bool> writerWaiting_{false};
  std::atomic<bool> passComplete_{false};
  bool firstSampleSeen_ = false;
  std::array<BlockEnd, kMaxPendingBlocks> blockEnds_{};
  std::atomic<std::size_t> blockEndsPushed_{0};
  std::atomic<std::size_t> blockEndsPopped_{0};
};

}  // namespace media
