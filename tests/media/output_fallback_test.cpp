#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include <csignal>

#include "media/audio.h"
#include "media/testing.h"
#include "wave_fixtures.h"

namespace {

using namespace std::chrono_literals;
using fixtures::Encoding;
using media::EventKind;

class OutputFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { media::testing::startRecording(); }
  void TearDown() override {
    media::stopAllClips();
    EXPECT_TRUE(media::testing::waitUntilNoPlayers(5s));
    media::testing::stopRecording();
    media::testing::useManualMixing();  // closes the device
    media::testing::setRestLimit(15s);
  }

  // Plays a short clip on whatever output opened and waits for it to finish on that clock.
  static void playsAndFinishes(std::chrono::milliseconds limit) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(media::playClip(fixtures::toneWave({22050, 2, 0.3}, Encoding::MsAdpcm)));
    const auto player = media::testing::newestPlayer();
    ASSERT_TRUE(player);
    ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, *player, limit));
    const auto events = media::testing::recordedEvents(*player);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& event) {
      return event.kind == EventKind::PlayerFinished;
    }));
    // The output keeps the device's pace: a 0.3 s clip takes about that long.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms);
  }
};

TEST_F(OutputFallbackTest, AnUnknownDriverFallsBackToDummy) {
  media::testing::useDrivers({"no-such-driver", "dummy"});
  playsAndFinishes(3s);
  EXPECT_EQ(media::testing::outputName(), "sdl:dummy");
}

TEST_F(OutputFallbackTest, WithNoDriverAtAllANullOutputKeepsTime) {
  media::testing::useDrivers({"no-such-driver"});
  playsAndFinishes(3s);
  EXPECT_EQ(media::testing::outputName(), "null");
}

// The default order as the program runs it; CMake sets SDL_AUDIODRIVER=dummy for the tests.
TEST_F(OutputFallbackTest, TheDefaultDriverOrderPlays) {
  media::testing::useDrivers({"", "dummy"});
  playsAndFinishes(3s);
  EXPECT_NE(media::testing::outputName(), "null");
}

// The program opens the device as it starts; a click may come while that is still going on, and
// the clip then waits for the device instead of opening a second one.
TEST_F(OutputFallbackTest, AClipPlayedWhileTheDeviceOpensInTheBackgroundPlaysOnIt) {
  media::testing::useDrivers({"dummy"});
  std::thread alsoOpening([] { media::openOutputInBackground(); });
  media::openOutputInBackground();
  playsAndFinishes(3s);
  alsoOpening.join();
  media::openOutputInBackground();  // open already: nothing happens
  EXPECT_EQ(media::testing::outputName(), "sdl:dummy");
  playsAndFinishes(3s);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Without a sound device the program is silent and says so in one line, whatever the sound
// libraries underneath would have printed (ALSA prints a dozen lines when there is no card).
TEST_F(OutputFallbackTest, NoDeviceGivesOneLineSayingSoundIsOff) {
  for (const char* driver : {"no-such-driver", "alsa"}) {
    SCOPED_TRACE(driver);
    media::testing::useDrivers({driver, "dummy"});
    ::testing::internal::CaptureStderr();
    playsAndFinishes(3s);
    const auto lines = linesOf(::testing::internal::GetCapturedStderr());
    if (media::testing::outputName() == std::string("sdl:") + driver) continue;  // a real card
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(lines[0].starts_with("Sound is off: no sound device could be opened (")) << lines[0];
    EXPECT_EQ(media::testing::outputName(), "sdl:dummy");
  }
}

bool waitForOutput(const std::string& name, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (media::testing::outputName() != name) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// An open device wakes its thread a hundred times a second even for silence, so it is closed
// once nothing has played for the rest limit; never while something plays, and the next clip
// opens it again. A machine without sound says so once, not after every rest.
TEST_F(OutputFallbackTest, TheOutputClosesAtRestAndTheNextClipOpensItAgain) {
  media::testing::useDrivers({"no-such-driver", "dummy"});
  media::testing::setRestLimit(200ms);
  ::testing::internal::CaptureStderr();

  ASSERT_TRUE(media::playClip(fixtures::toneWave({22050, 2, 0.3}, Encoding::MsAdpcm), true));
  std::this_thread::sleep_for(800ms);
  EXPECT_EQ(media::testing::outputName(), "sdl:dummy") << "closed under a looping clip";
  media::stopAllClips();
  ASSERT_TRUE(media::testing::waitUntilNoPlayers(3s));
  EXPECT_TRUE(waitForOutput("none", 3s)) << media::testing::outputName();

  playsAndFinishes(3s);
  EXPECT_EQ(media::testing::outputName(), "sdl:dummy");
  EXPECT_TRUE(waitForOutput("none", 3s));
  playsAndFinishes(3s);

  const auto lines = linesOf(::testing::internal::GetCapturedStderr());
  EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
}

// The device must not take the signals that end the program (SDL's event queue would).
TEST_F(OutputFallbackTest, AnOpenDeviceLeavesTheEndingSignalsToTheProgram) {
  media::testing::useDrivers({"dummy"});
  playsAndFinishes(3s);
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

// The real idle limit, once: a player whose stream never opens lasts 8,888 ms, then goes.
TEST_F(OutputFallbackTest, ASilentPlayerGivesUpAfter8888Milliseconds) {
  media::testing::useManualMixing();
  fixtures::Bytes format = fixtures::pcmFormatBody(22050, 1, 16);
  fixtures::putLe16(format, 0, 0x11);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(media::playClip(fixtures::riffWave({{"fmt ", format}, {"data", fixtures::Bytes(100, 1)}})));
  const auto player = media::testing::newestPlayer();
  ASSERT_TRUE(player);
  EXPECT_FALSE(media::testing::waitForEvent(EventKind::PlayerEnded, *player, 8800ms));
  ASSERT_TRUE(media::testing::waitForEvent(EventKind::PlayerEnded, *player, 1500ms));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

}  // namespace

namespace {

// Once the device is open, a termination request must still end the process.
TEST(OutputSignals, SigtermEndsTheProcessAfterTheDeviceOpened) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        media::testing::useDrivers({"dummy"});
        media::playClip(fixtures::toneWave({22050, 2, 0.3}, Encoding::MsAdpcm));
        media::testing::waitForEvent(EventKind::PlayerEnded, *media::testing::newestPlayer(), 3s);
        std::raise(SIGTERM);
        std::this_thread::sleep_for(2s);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
