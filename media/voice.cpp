/*
 * A ring of mixer-format frames with one writer and one reader. written_ and played_ only ever
 * grow: their difference is what is buffered, and each taken modulo kRingFrames is a position in
 * ring_. The feeder decodes into the ring through put and records where each block ends in
 * blockEnds_; the mixer reads with mixInto and returns blocks through the client once their last
 * frame is played.
 */
#include "media/voice.h"

#include <algorithm>
#include <limits>

#include "media/events.h"

namespace media {
namespace {

void addSamples(float* out, const float* in, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] += in[i];
}

}  // namespace

Voice::Voice(std::unique_ptr<Decoder> decoder, VoiceClient& client, std::uint64_t player)
    : decoder_(std::move(decoder)), client_(client), player_(player),
      ring_(new float[kRingFrames * kMixChannels]) {}

// Full once kRingFrames frames have been written and not yet played.
bool Voice::hasRoom() const { return written_.load() - played_.load() < kRingFrames; }

std::size_t Voice::bufferedFrames() const {
  return static_cast<std::size_t>(written_.load() - played_.load());
}

bool Voice::write(Bytes bytes, int block, bool lastOfPass) {
  // Cleared first, so a pass counts as complete only after its final write succeeds.
  passComplete_.store(false);
  bool going = decoder_->decode(bytes, *this);
  if (going && lastOfPass) going = decoder_->finish(*this);
  // Even a write cut short by a stop leaves a block end behind, so that every block written is
  // returned exactly once, here or by discard().
  const std::size_t pushed = blockEndsPushed_.load(std::memory_order_relaxed);
  // Slots are taken modulo kMaxPendingBlocks, so at most 32 blocks may be pending at once; the
  // release store publishes the slot before the reader sees the new count.
  blockEnds_[pushed % kMaxPendingBlocks] = {written_.load(std::memory_order_relaxed), block};
  blockEndsPushed_.store(pushed + 1, std::memory_order_release);
  if (going && lastOfPass) passComplete_.store(true);
  return going;
}

bool Voice::put(const float* frames, std::size_t frameCount) {
  while (frameCount > 0) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t free = kRingFrames - (written - played_.load(std::memory_order_acquire));
    if (free == 0) {
      // writerWaiting_ tells mixInto to call roomFreed once it frees frames.
      writerWaiting_.store(true);
      const bool going = client_.waitForRoom(*this);
      writerWaiting_.store(false);
      if (!going) return false;
      continue;
    }
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(free, frameCount));
    const std::size_t start = static_cast<std::size_t>(written % kRingFrames);
    // A write may wrap: with start at kRingFrames - 2 and count 5, 2 frames go to the end of the
    // ring and 3 to its start.
    const std::size_t first = std::min(count, kRingFrames - start);
    std::copy_n(frames, first * kMixChannels, ring_.get() + start * kMixChannels);
    std::copy_n(frames + first * kMixChannels, (count - first) * kMixChannels, ring_.get());
    written_.store(written + count, std::memory_order_release);
    if (!firstSampleSeen_) {
      firstSampleSeen_ = true;
      // Reported once per voice, on the first frames that reach the ring.
      reportEvent(EventKind::FirstSample, player_);
    }
    frames += count * kMixChannels;
    frameCount -= count;
  }
  return true;
}

void Voice::mixInto(float* out, std::size_t frames) {
  const std::uint64_t played = played_.load(std::memory_order_relaxed);
  const std::uint64_t available = written_.load(std::memory_order_acquire) - played;
  // Samples are added, so voices sum in out; when fewer frames are buffered than asked, the rest
  // of out is left as it was.
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(available, frames));
  const std::size_t start = static_cast<std::size_t>(played % kRingFrames);
  const std::size_t first = std::min(count, kRingFrames - start);
  addSamples(out, ring_.get() + start * kMixChannels, first * kMixChannels);
  addSamples(out + first * kMixChannels, ring_.get(), (count - first) * kMixChannels);
  played_.store(played + count);
  // A block is returned once played passes its end: a block ending at frame 1000 is returned when
  // played moves from 512 to 1024.
  completeBlocksUpTo(played + count);
  if (count > 0 && writerWaiting_.load()) client_.roomFreed();
}

void Voice::discard() {
  played_.store(written_.load());
  // The largest frame number returns every recorded block, including those whose frames were never
  // played.
  completeBlocksUpTo(std::numeric_limits<std::uint64_t>::max());
}

void Voice::completeBlocksUpTo(std::uint64_t frame) {
  std::size_t popped = blockEndsPopped_.load(std::memory_order_relaxed);
  const std::size_t pushed = blockEndsPushed_.load(std::memory_order_acquire);
  while (popped < pushed && blockEnds_[popped % kMaxPendingBlocks].endFrame <= frame) {
    // The block is read before popped is published, since the writer may reuse the slot right
    // after.
    const int block = blockEnds_[popped % kMaxPendingBlocks].block;
    blockEndsPopped_.store(++popped, std::memory_order_release);
    client_.blockDone(block);
  }
}

}  // namespace media
