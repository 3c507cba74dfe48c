/*
 * Tests playClip's entry checks on the hand-driven mixer. Input that is neither a usable WAVE nor
 * MIDI is refused without leaving a player, and MIDI plays and stops on its own path without a
 * WAVE player. The caller's bytes may be destroyed right after the call, and stopAllClips with
 * nothing playing does no harm.
 */
#include <gtest/gtest.h>

#include "manual_mixing.h"
#include "media/audio.h"
#include "media/testing.h"
#include "sound_analysis.h"
#include "wave_fixtures.h"

namespace mediatest {
namespace {

using fixtures::Bytes;

class PlayClipTest : public ManualMixingTest {};

TEST_F(PlayClipTest, RefusesWhatIsNeitherWaveNorMidiWithoutStartingAPlayer) {
  const Bytes wave = fixtures::toneWave({22050, 1, 0.1}, fixtures::Encoding::Pcm16);
  Bytes noData = fixtures::riffWave({{"fmt ", fixtures::pcmFormatBody(22050, 1, 16)}, {"data", {}}});
  // The first 12 bytes of a RIFF WAVE are the RIFF tag, its length and the WAVE tag, so this clip
  // has no chunks at all.
  Bytes riffOnly(wave.begin(), wave.begin() + 12);
  const struct {
    const char* name;
    Bytes clip;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"RIFF header only", riffOnly},
      {"empty data chunk", noData},
      {"MThd alone", Bytes{'M', 'T', 'h', 'd', 0}},
      {"four bytes MThd", Bytes{'M', 'T', 'h', 'd'}},
  };
  for (const auto& c : cases) EXPECT_FALSE(media::playClip(c.clip)) << c.name;
  // No case may have started a player even briefly, so there is no newest player to report.
  EXPECT_FALSE(media::testing::newestPlayer().has_value());
  EXPECT_EQ(media::testing::livePlayers(), 0u);
  EXPECT_FALSE(media::testing::midiPlaying());
}

TEST_F(PlayClipTest, MidiPlaysUntilStoppedAndAMalformedFileStopsIt) {
  EXPECT_TRUE(media::playClip(fixtures::midiFile(2), true));
  EXPECT_TRUE(media::testing::midiPlaying());
  media::stopAllClips();
  EXPECT_FALSE(media::testing::midiPlaying());

  EXPECT_TRUE(media::playClip(fixtures::midiFile(1)));
  Bytes broken = fixtures::midiFile(1);
  // Index 7 is the low byte of the MThd header length. Changing it makes the file malformed, and
  // refusing it also leaves no MIDI playing from the call before.
  broken[7] = 5;
  EXPECT_FALSE(media::playClip(broken));
  EXPECT_FALSE(media::testing::midiPlaying());
  EXPECT_EQ(media::testing::livePlayers(), 0u) << "MIDI never makes a WAVE player";
}

TEST_F(PlayClipTest, KeepsNoReferenceToTheCallersBytes) {
  Bytes clip = fixtures::toneWave({22050, 1, 0.3}, fixtures::Encoding::Pcm16);
  ASSERT_TRUE(media::playClip(clip));
  // Zeroing the buffer and then freeing it means that output read through any kept reference could
  // not be the single 0.3 s tone this test expects.
  std::fill(clip.begin(), clip.end(), 0);
  clip.clear();
  clip.shrink_to_fit();
  const std::vector<float> out = mixWhilePlaying(2.0);
  const auto segments = sound::loudSegments(out);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].seconds(), 0.3, 0.03);
}

TEST_F(PlayClipTest, StopAllClipsWithNothingPlayingDoesNothing) {
  media::stopAllClips();
  media::stopAllClips();
  EXPECT_EQ(media::testing::livePlayers(), 0u);
  ASSERT_TRUE(media::playClip(fixtures::toneWave({22050, 1, 0.1}, fixtures::Encoding::Pcm8)));
  EXPECT_EQ(sound::loudSegments(mixWhilePlaying(1.0)).size(), 1u);
}

}  // namespace
}  // namespace mediatest
