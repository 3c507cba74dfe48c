/*
 * Tests the end callback of media::playClip under manual mixing, where the test decides how much
 * audio is mixed. EndWatch records each callback under a mutex and wakes the test through a
 * condition variable, so the test thread can wait for the player's thread. A clip that plays out,
 * is stopped, or stalls past the idle limit must call back exactly once, off the test thread,
 * saying how it ended and with every written block returned. Clips that cannot play are refused
 * with no callback and no player left.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "manual_mixing.h"
#include "media/audio.h"
#include "media/testing.h"
#include "wave_fixtures.h"

namespace mediatest {
namespace {

using fixtures::Bytes;
using fixtures::Encoding;
using media::ClipEnd;
using media::EventKind;

// What one end callback saw, filled in on the player's thread.
class EndWatch {
 public:
  media::ClipEnded callback() {
    // The lambda captures this, so the watch must outlive the player. Each case waits for
    // PlayerEnded before its watch goes out of scope.
    return [this](ClipEnd end) {
      std::lock_guard lock(lock_);
      ++calls_;
      end_ = end;
      thread_ = std::this_thread::get_id();
      // Every block written must be back: the clip has sounded out (or was dropped) before
      // anybody hears that it ended.
      const auto player = media::testing::newestPlayer().value_or(0);
      std::size_t written = 0, returned = 0;
      for (const auto& e : media::testing::recordedEvents(player)) {
        written += e.kind == EventKind::BlockWritten;
        returned += e.kind == EventKind::BlockReturned;
      }
      // Counts BlockWritten and BlockReturned events. Equal counts mean no block was still with
      // the output when the end was reported.
      allBlocksBack_ = written == returned;
      changed_.notify_all();
    };
  }
  // Returns an empty optional if no callback came within the limit, and that cannot compare equal
  // to any expected ClipEnd.
  std::optional<ClipEnd> waitForEnd(std::chrono::milliseconds limit) {
    std::unique_lock lock(lock_);
    changed_.wait_for(lock, limit, [&] { return calls_ > 0; });
    return end_;
  }
  int calls() {
    std::lock_guard lock(lock_);
    return calls_;
  }
  std::thread::id thread() {
    std::lock_guard lock(lock_);
    return thread_;
  }
  bool allBlocksBack() {
    std::lock_guard lock(lock_);
    return allBlocksBack_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int calls_ = 0;
  std::optional<ClipEnd> end_;
  std::thread::id thread_;
  bool allBlocksBack_ = false;
};

class ClipEndTest : public ManualMixingTest {};

TEST_F(ClipEndTest, TheCallbackComesOnceOnThePlayersThreadSayingHowTheClipEnded) {
  enum class Then { MixToTheEnd, StopAll, MixNothing };
  const struct {
    const char* name;
    Then then;
    ClipEnd expected;
  } cases[] = {
      {"played out", Then::MixToTheEnd, ClipEnd::Finished},
      {"stopped", Then::StopAll, ClipEnd::Stopped},
      {"output stalled", Then::MixNothing, ClipEnd::TimedOut},
  };
  // A short idle limit makes the stalled case end as TimedOut well inside the 3-second wait.
  media::testing::setIdleLimit(300ms);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EndWatch watch;
    ASSERT_TRUE(media::playClip(fixtures::toneWave({22050, 2, 0.4}, Encoding::MsAdpcm), watch.callback()));
    const std::uint64_t player = newestPlayer();
    switch (c.then) {
      case Then::MixToTheEnd: mixWhilePlaying(3); break;
      case Then::StopAll:
        mixSeconds(0.1);
        media::stopAllClips();
        break;
      // Nothing is mixed, so the player stalls and only the idle limit can end it.
      case Then::MixNothing: break;
    }
    ASSERT_EQ(watch.waitForEnd(3s), c.expected);
    // Waiting for PlayerEnded also keeps the watch alive until the player is gone.
    ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, player, 3s));
    EXPECT_EQ(watch.calls(), 1);
    EXPECT_NE(watch.thread(), std::this_thread::get_id());
    EXPECT_TRUE(watch.allBlocksBack());
  }
}

// An empty clip, a bare 12-byte RIFF header and a MIDI file must each be rejected by playClip.
TEST_F(ClipEndTest, ClipsThatCannotPlayOrNeverEndAreRefusedWithoutACallback) {
  const Bytes wave = fixtures::toneWave({22050, 1, 0.1}, Encoding::Pcm16);
  const struct {
    const char* name;
    Bytes clip;
  } cases[] = {
      {"empty", {}},
      {"RIFF header only", Bytes(wave.begin(), wave.begin() + 12)},
      {"MIDI", fixtures::midiFile(1)},
  };
  // One watch is shared by all three cases: if any refused clip called back, the count would be
  // above zero.
  EndWatch watch;
  for (const auto& c : cases) EXPECT_FALSE(media::playClip(c.clip, watch.callback())) << c.name;
  // MIDI is refused outright rather than left playing with no end reported.
  EXPECT_FALSE(media::testing::midiPlaying());
  EXPECT_EQ(media::testing::livePlayers(), 0u);
  EXPECT_EQ(watch.calls(), 0);
}

}  // namespace
}  // namespace mediatest
