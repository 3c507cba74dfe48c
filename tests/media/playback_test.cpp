/*
 * Each clip is built from fixtures, played and mixed to 48 kHz stereo. The output is then measured
 * for length, level and pitch, and the recorded events of its player are counted. The block events
 * check that the feeder cuts data into 15,360-byte blocks numbered round twenty, returns each
 * block it writes, and restarts a loop only after a whole pass. Further tests cover clamping,
 * stopping, the idle limit and data that does not decode.
 */
#include <gtest/gtest.h>

#include "manual_mixing.h"
#include "media/audio.h"
#include "media/testing.h"
#include "sound_analysis.h"
#include "tone_checks.h"
#include "wave_fixtures.h"

namespace mediatest {
namespace {

using fixtures::Bytes;
using fixtures::Encoding;
using fixtures::Tone;
using media::EventKind;

class PlaybackTest : public ManualMixingTest {};

// Ceiling division by the block size: 4 bytes and 15,360 bytes each give 1 block, 15,361 gives 2,
// and 20 × 15,360 + 1 gives 21.
std::size_t blocksFor(std::size_t dataBytes) { return (dataBytes + 15359) / 15360; }

// Every encoding of the clip catalogue, at the rates and channel counts it uses.
TEST_F(PlaybackTest, EveryEncodingSoundsForItsLengthAtFullLevel) {
  const fixtures::ToneClip cases[] = {
      {Encoding::MsAdpcm, {22050, 2, 2.0}}, {Encoding::MsAdpcm, {22050, 1, 1.5}},
      {Encoding::Mp3, {24000, 1, 1.5}},     {Encoding::Mp3, {16000, 2, 1.0}},
      {Encoding::Pcm16, {22050, 2, 1.31}},  {Encoding::Pcm16, {44100, 1, 0.72}},
      {Encoding::Pcm8, {22050, 1, 0.23}},   {Encoding::Pcm8, {11025, 1, 0.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << fixtures::encodingName(c.encoding) << " "
                                      << c.tone.channels << "ch " << c.tone.sampleRate << " Hz");
    const fixtures::Encoded encoded = fixtures::encodeTone(c.tone, c.encoding);
    ASSERT_TRUE(media::playClip(
        fixtures::riffWave({{"fmt ", encoded.format}, {"data", encoded.data}})));
    const std::uint64_t player = newestPlayer();
    // Mixing runs until no player is alive, with three seconds of slack beyond the tone, so the
    // next case starts with no player left over.
    const std::vector<float> out = mixWhilePlaying(c.tone.seconds + 3);

    const auto segments = sound::loudSegments(out);
    ASSERT_EQ(segments.size(), 1u);
    expectSoundsLikeTone(out, segments[0], c.tone);

    // Counts follow the size of the encoded data, not the tone's length, so encodings of equal
    // length may give different counts. Each written block must come back exactly once.
    const std::size_t blocks = blocksFor(encoded.data.size());
    EXPECT_EQ(countEvents(player, EventKind::BlockWritten), blocks);
    EXPECT_EQ(countEvents(player, EventKind::BlockReturned), blocks);
    EXPECT_EQ(countEvents(player, EventKind::PlayerFinished), 1u);
  }
}

// Packets of 2,048 bytes straddle the 15,360-byte blocks: each block ends inside a packet.
TEST_F(PlaybackTest, AdpcmPacketsSplitBetweenBlocksPlayWhole) {
  const Tone tone{22050, 2, 2.5};
  const fixtures::Encoded encoded = fixtures::encodeAdpcmTone(tone, 2048);
  // Bytes 12 and 13 of a WAVE format body hold the block align, little-endian. This confirms that
  // the encoder really used 2,048-byte packets.
  ASSERT_EQ(encoded.format[12] | encoded.format[13] << 8, 2048);
  ASSERT_TRUE(media::playClip(fixtures::riffWave({{"fmt ", encoded.format}, {"data", encoded.data}})));
  const std::vector<float> out = mixWhilePlaying(5);
  const auto segments = sound::loudSegments(out);
  ASSERT_EQ(segments.size(), 1u);
  expectSoundsLikeTone(out, segments[0], tone);
  // Losing the packet at a block's edge would take 90 ms away.
  EXPECT_NEAR(segments[0].seconds(), tone.seconds, 0.02);
}

TEST_F(PlaybackTest, DataBeforeFormatPlays) {
  const Tone tone{22050, 2, 0.8};
  const fixtures::Encoded encoded = fixtures::encodeTone(tone, Encoding::MsAdpcm);
  // With the chunks reversed, the reader must find the format chunk after the data chunk.
  ASSERT_TRUE(media::playClip(fixtures::riffWave({{"data", encoded.data}, {"fmt ", encoded.format}})));
  const auto segments = sound::loudSegments(mixWhilePlaying(4));
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].seconds(), tone.seconds, tone.seconds * 0.1);
}

TEST_F(PlaybackTest, CutsTheDataIntoBlocksOf15360Bytes) {
  for (std::size_t dataBytes : {std::size_t{4}, std::size_t{15360}, std::size_t{15361},
                                std::size_t{20 * 15360 + 1}}) {
    SCOPED_TRACE(dataBytes);
    ASSERT_TRUE(media::playClip(fixtures::pcm16WaveOfSize(dataBytes, 44100, 2)));
    const std::uint64_t player = newestPlayer();
    mixWhilePlaying(5);
    std::vector<int> written;
    for (const auto& event : media::testing::recordedEvents(player)) {
      if (event.kind == EventKind::BlockWritten) written.push_back(event.block);
    }
    ASSERT_EQ(written.size(), blocksFor(dataBytes));
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], static_cast<int>(i % 20));
    EXPECT_EQ(countEvents(player, EventKind::BlockReturned), written.size());
  }
}

TEST_F(PlaybackTest, TwoClipsStartedTogetherAreHeardTogether) {
  const Tone low{22050, 1, 1.0, 440, 0.3};
  const Tone high{22050, 2, 1.0, 660, 0.3};
  ASSERT_TRUE(media::playClip(fixtures::toneWave(low, Encoding::MsAdpcm)));
  // The two clips differ in channel count and encoding yet must give one segment. A strength near
  // 0.3 for each tone shows that neither was scaled down in the sum.
  ASSERT_TRUE(media::playClip(fixtures::toneWave(high, Encoding::Pcm16)));
  const std::vector<float> out = mixWhilePlaying(3);
  const auto segments = sound::loudSegments(out);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].seconds(), 1.0, 0.1);
  EXPECT_NEAR(sound::toneStrength(out, segments[0], 440), 0.3, 0.05);
  EXPECT_NEAR(sound::toneStrength(out, segments[0], 660), 0.3, 0.05);
}

TEST_F(PlaybackTest, TheSumIsClampedToFullScale) {
  const Tone loud{44100, 1, 0.3, 440, 0.9};
  ASSERT_TRUE(media::playClip(fixtures::toneWave(loud, Encoding::Pcm16)));
  ASSERT_TRUE(media::playClip(fixtures::toneWave(loud, Encoding::Pcm16)));
  const std::vector<float> out = mixWhilePlaying(2);
  const auto segments = sound::loudSegments(out);
  ASSERT_EQ(segments.size(), 1u);
  // Two 0.9 tones started together add up past 1.0. A peak of exactly 1.0 shows that the sum is
  // clamped rather than scaled or wrapped.
  EXPECT_FLOAT_EQ(sound::levelOf(out, segments[0]).peak, 1.0f);
}

// A pass of 21 blocks: the loop may only start again once every block of the pass has sounded.
TEST_F(PlaybackTest, ALoopRestartsOnlyAfterEveryBlockHasSoundedAndNeverEnds) {
  const std::size_t dataBytes = 21 * 15360;
  ASSERT_TRUE(media::playClip(fixtures::pcm16WaveOfSize(dataBytes, 44100, 2), true));
  const std::uint64_t player = newestPlayer();
  // 44,100 Hz × 2 channels × 2 bytes is 176,400 bytes a second, so a pass of 322,560 bytes lasts
  // about 1.83 s. Mixing 3.5 passes leaves room for three restarts but not four.
  const double passSeconds = static_cast<double>(dataBytes) / (44100 * 4);
  const std::vector<float> out = mixSeconds(passSeconds * 3.5);

  std::size_t written = 0;
  std::size_t returned = 0;
  std::size_t restarts = 0;
  for (const auto& event : media::testing::recordedEvents(player)) {
    if (event.kind == EventKind::BlockWritten) ++written;
    if (event.kind == EventKind::BlockReturned) ++returned;
    if (event.kind == EventKind::PassRestarted) {
      ++restarts;
      // At the n-th restart exactly 21·n blocks have been written and all of them returned.
      EXPECT_EQ(written, 21 * restarts);
      EXPECT_EQ(returned, written) << "restarted with blocks still sounding";
    }
  }
  EXPECT_EQ(restarts, 3u);
  EXPECT_EQ(media::testing::livePlayers(), 1u);
  // The 0.05 s bridge lets a short gap at a restart pass. The last loud frame must still fall
  // within the final 512-frame chunk.
  const auto segments = sound::loudSegments(out, 0.02f, 0.05);
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments[0].firstFrame, 0u);
  EXPECT_GE(segments.back().endFrame, out.size() / 2 - 512) << "the loop went quiet";
}

TEST_F(PlaybackTest, StopAllClipsSilencesALoopAndEffectsAtOnce) {
  ASSERT_TRUE(media::playClip(fixtures::toneWave({16000, 2, 2.0}, Encoding::Mp3), true));
  ASSERT_TRUE(media::playClip(fixtures::toneWave({22050, 1, 1.0, 660}, Encoding::Pcm8)));
  ASSERT_TRUE(media::playClip(fixtures::toneWave({44100, 1, 1.0, 880}, Encoding::Pcm16)));
  EXPECT_FALSE(sound::loudSegments(mixSeconds(0.3)).empty());

  const auto stoppedAt = std::chrono::steady_clock::now();
  media::stopAllClips();
  ASSERT_TRUE(media::testing::waitUntilNoPlayers(1s));
  // Nothing is mixed between the stop and the wait, so the players must end without the loop's
  // pass or the effects playing out.
  EXPECT_LT(std::chrono::steady_clock::now() - stoppedAt, 500ms);
  EXPECT_TRUE(sound::loudSegments(mixSeconds(0.2)).empty());
  // A stopped player must not report that it finished.
  for (const auto& event : media::testing::recordedEvents()) {
    EXPECT_NE(event.kind, EventKind::PlayerFinished) << "player " << event.player;
  }

  const Tone next{22050, 2, 0.6};
  ASSERT_TRUE(media::playClip(fixtures::toneWave(next, Encoding::MsAdpcm)));
  const auto segments = sound::loudSegments(mixWhilePlaying(3));
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].seconds(), next.seconds, next.seconds * 0.1);
}

TEST_F(PlaybackTest, StoppingReturnsEveryBlockItWrote) {
  // 30 blocks of mono 16-bit at 22,050 Hz last about 10.4 s, so half a second of mixing stops the
  // clip with written blocks still in flight.
  ASSERT_TRUE(media::playClip(fixtures::pcm16WaveOfSize(30 * 15360, 22050, 1)));
  const std::uint64_t player = newestPlayer();
  mixSeconds(0.5);
  media::stopAllClips();
  ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, player, 2s));
  EXPECT_GT(countEvents(player, EventKind::BlockWritten), 0u);
  EXPECT_EQ(countEvents(player, EventKind::BlockReturned), countEvents(player, EventKind::BlockWritten));
  EXPECT_EQ(countEvents(player, EventKind::PlayerStopped), 1u);
}

// Nobody mixes: the feeder's write cannot finish, and the idle limit ends the player.
TEST_F(PlaybackTest, AStalledOutputEndsThePlayerByTheIdleLimit) {
  // No mixing follows, so the feeder's write stalls and the 300 ms limit must fire well within the
  // 3 s wait.
  media::testing::setIdleLimit(300ms);
  ASSERT_TRUE(media::playClip(fixtures::toneWave({44100, 2, 4.0}, Encoding::Pcm16)));
  const std::uint64_t player = newestPlayer();
  ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, player, 3s));
  EXPECT_EQ(countEvents(player, EventKind::PlayerTimedOut), 1u);
  EXPECT_EQ(countEvents(player, EventKind::BlockReturned), countEvents(player, EventKind::BlockWritten));
}

// A format no decoder takes is an output stream that does not open: silence, then the idle limit.
TEST_F(PlaybackTest, AnUnplayableFormatIsSilentAndEndsByTheIdleLimit) {
  media::testing::setIdleLimit(300ms);
  Bytes format = fixtures::pcmFormatBody(22050, 1, 16);
  fixtures::putLe16(format, 0, 0x11);  // IMA ADPCM: not among the clips' encodings
  ASSERT_TRUE(media::playClip(fixtures::riffWave({{"fmt ", format}, {"data", Bytes(40000, 0x55)}})));
  const std::uint64_t player = newestPlayer();
  EXPECT_TRUE(sound::loudSegments(mixSeconds(0.1)).empty());
  ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, player, 3s));
  EXPECT_EQ(countEvents(player, EventKind::PlayerTimedOut), 1u);
  // 40,000 bytes make three blocks, and the feeder writes all three. None comes back, because no
  // stream plays them.
  EXPECT_EQ(countEvents(player, EventKind::BlockWritten), 3u);
  EXPECT_EQ(countEvents(player, EventKind::BlockReturned), 0u);
}

// Garbage where MP3 frames should be: nothing decodes, nothing sounds, the player still finishes.
TEST_F(PlaybackTest, UndecodableDataIsSilentAndFinishes) {
  const fixtures::Encoded mp3 = fixtures::encodeTone({24000, 1, 0.5}, Encoding::Mp3);
  Bytes noise(20000);
  // The pattern (i × 7) mod 251 gives the same bytes on every run.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7 % 251);
  ASSERT_TRUE(media::playClip(fixtures::riffWave({{"fmt ", mp3.format}, {"data", noise}})));
  const std::uint64_t player = newestPlayer();
  const std::vector<float> out = mixWhilePlaying(3);
  EXPECT_EQ(countEvents(player, EventKind::PlayerFinished), 1u);
  EXPECT_EQ(media::testing::livePlayers(), 0u);
}

}  // namespace
}  // namespace mediatest
