// Runs the real SDL device with SDL's disk driver, which writes everything mixed to a file, and
// finds each clip's sound in that file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

#include "media/audio.h"
#include "media/testing.h"
#include "sound_analysis.h"
#include "tone_checks.h"
#include "wave_fixtures.h"

namespace {

using namespace std::chrono_literals;
using fixtures::Encoding;

class DiskOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[] = "/tmp/kelo-disk-audio-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    path_ = path;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    // Milliseconds per 512-frame buffer instead of about 10.7: faster than real time.
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    media::testing::useDrivers({""});
    media::testing::startRecording();
  }

  void TearDown() override {
    media::stopAllClips();
    EXPECT_TRUE(media::testing::waitUntilNoPlayers(5s));
    media::testing::stopRecording();
    media::testing::useManualMixing();
    std::remove(path_.c_str());
  }

  // Plays `clip` through the device and waits until its player has ended.
  void playToTheEnd(const fixtures::Bytes& clip) {
    ASSERT_TRUE(media::playClip(clip));
    EXPECT_EQ(media::testing::outputName(), "sdl:disk");
    const auto player = media::testing::newestPlayer();
    ASSERT_TRUE(player);
    ASSERT_TRUE(media::testing::waitForEvent(media::EventKind::PlayerEnded, *player, 30s));
    std::this_thread::sleep_for(30ms);  // a quiet gap before the next clip
  }

  // Closes the device, which flushes the file, and reads it back.
  std::vector<float> writtenSound() {
    media::testing::useManualMixing();
    std::ifstream file(path_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  std::string path_;
};

TEST_F(DiskOutputTest, EachEncodingReachesTheDeviceWithItsLengthAndLevel) {
  const fixtures::ToneClip clips[] = {
      {Encoding::MsAdpcm, {22050, 2, 1.2}}, {Encoding::Mp3, {24000, 1, 1.0}},
      {Encoding::Mp3, {16000, 2, 0.8}},     {Encoding::Pcm16, {22050, 2, 0.6}},
      {Encoding::Pcm8, {11025, 1, 0.4}},    {Encoding::Pcm16, {44100, 1, 0.3}},
  };
  for (const auto& clip : clips) playToTheEnd(fixtures::toneWave(clip.tone, clip.encoding));

  const std::vector<float> sound = writtenSound();
  const auto segments = sound::loudSegments(sound);
  ASSERT_EQ(segments.size(), std::size(clips));
  for (std::size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE(fixtures::encodingName(clips[i].encoding));
    mediatest::expectSoundsLikeTone(sound, segments[i], clips[i].tone);
  }
}

// Other outputs close after a rest, but the disk driver starts its file again whenever it opens:
// the sound of before a long pause must still be in the file after it.
TEST_F(DiskOutputTest, APauseLongerThanTheRestLimitKeepsWhatWasWrittenBefore) {
  media::testing::setRestLimit(100ms);
  const fixtures::Tone tones[] = {{22050, 2, 0.4}, {16000, 1, 0.3}};
  playToTheEnd(fixtures::toneWave(tones[0], Encoding::Pcm16));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(media::testing::outputName(), "sdl:disk");
  playToTheEnd(fixtures::toneWave(tones[1], Encoding::Pcm16));
  media::testing::setRestLimit(15s);

  const std::vector<float> sound = writtenSound();
  const auto segments = sound::loudSegments(sound);
  ASSERT_EQ(segments.size(), std::size(tones));
  for (std::size_t i = 0; i < segments.size(); ++i) mediatest::expectSoundsLikeTone(sound, segments[i], tones[i]);
}

// A recorded clip from a file, for a person to check by ear or by numbers:
//   KELO_LISTEN_CLIP=/tmp/x_adpcm.wav build/tests/media/test_media_disk --gtest_filter='*Recorded*'
// The file SDL wrote is kept when KELO_LISTEN_KEEP names where to copy it.
TEST_F(DiskOutputTest, ARecordedClipFromAFileSounds) {
  const char* clipPath = std::getenv("KELO_LISTEN_CLIP");
  if (!clipPath) GTEST_SKIP() << "set KELO_LISTEN_CLIP to a WAVE file";
  std::ifstream file(clipPath, std::ios::binary);
  const fixtures::Bytes clip((std::istreambuf_iterator<char>(file)), {});
  ASSERT_FALSE(clip.empty());
  playToTheEnd(clip);
  const std::vector<float> sound = writtenSound();
  if (const char* keep = std::getenv("KELO_LISTEN_KEEP")) {
    std::ofstream(keep, std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()),
               static_cast<std::streamsize>(sound.size() * sizeof(float)));
  }
  const auto segments = sound::loudSegments(sound, 0.01f, 0.4);
  ASSERT_FALSE(segments.empty());
  const sound::Segment whole{segments.front().firstFrame, segments.back().endFrame};
  const sound::Level level = sound::levelOf(sound, whole);
  std::printf("sound from %.3f s to %.3f s (%.3f s), rms %.3f / %.3f, peak %.3f\n",
              whole.firstFrame / 48000.0, whole.endFrame / 48000.0, whole.seconds(), level.rmsLeft,
              level.rmsRight, level.peak);
  EXPECT_GT(level.rmsLeft, 0.01);
}

}  // namespace
