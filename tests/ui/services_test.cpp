/*
 * Exercises the program's services through the fixture's doubles: message boxes recorded by a
 * scripted dialog service, draws fed from a queue of raw values, and a manual clock that delay
 * advances. Some tests swap in real Qt timers, the real random source or the real media audio and
 * restore the doubles afterwards, and the last test shows a TestServices scope putting the real
 * services back when it ends.
 */
#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "tests/ui/ui_fixture.h"
#include "ui/message_box.h"

namespace {

TEST_F(UiTest, AMessageBoxWithoutTitleShowsTheDefaultTitle) {
  // With text only, the box answers kIdOk and records the default title and style 0.
  EXPECT_EQ(ui::messageBox("已经最后一页了！"), ui::kIdOk);
  ASSERT_EQ(services.dialogs().shown.size(), 1u);
  EXPECT_EQ(services.dialogs().shown[0].text, "已经最后一页了！");
  EXPECT_EQ(services.dialogs().shown[0].title, "信息：");
  EXPECT_EQ(services.dialogs().shown[0].style, 0);
}

TEST_F(UiTest, AQuestionGetsTheScriptedAnswer) {
  services.dialogs().answer(ui::kIdNo);
  EXPECT_EQ(ui::messageBox("答案填写不正确！是否提示正确答案？", ui::kMbYesNo | ui::kMbIconQuestion, "答案不正确！"), 6);
  EXPECT_EQ(ui::messageBox("again?", ui::kMbYesNo | ui::kMbIconQuestion), ui::kIdYes);
  EXPECT_EQ(services.dialogs().shown[0].style, 0x24);
  EXPECT_EQ(services.dialogs().shown[0].title, "答案不正确！");
}

TEST_F(UiTest, NumbersAndTruthValuesAreShownAsText) {
  ui::messageBox(3);
  ui::messageBox(2.5);
  ui::messageBox(-4.0);
  ui::messageBox(true);
  ui::messageBox(false);
  std::vector<std::string> texts;
  for (const auto& m : services.dialogs().shown) texts.push_back(m.text);
  // Numbers are shown in shortest form, so −4.0 becomes "-4", and truth values as the words 真 and
  // 假.
  EXPECT_EQ(texts, (std::vector<std::string>{"3", "2.5", "-4", "真", "假"}));
}

struct DrawCase {
  std::int32_t raw;
  int a, b, expected;
};

class RandomBetweenTest : public UiTest, public ::testing::WithParamInterface<DrawCase> {};

// The draw is a + |raw| % (b − a + 1): raw 7 over 1..4 gives 1 + 7 % 4 = 4, raw 8 gives 1, and
// INT32_MIN, whose magnitude 2147483648 does not fit in int32, gives 0 + 2147483648 % 10 = 8.
TEST_P(RandomBetweenTest, IsLowerPlusMagnitudeModuloRange) {
  services.random().queue({GetParam().raw});
  EXPECT_EQ(ui::randomBetween(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomBetweenTest,
                         ::testing::Values(DrawCase{7, 1, 4, 4}, DrawCase{-7, 1, 4, 4}, DrawCase{8, 1, 4, 1},
                                           DrawCase{INT32_MIN, 0, 9, 8}, DrawCase{5, 3, 3, 3},
                                           DrawCase{123, -5, 5, -5 + 123 % 11}));

TEST(RealRandom, DrawsStayInRangeAndReseedsInOneMillisecondDiffer) {
  ui::testing::TestServices services;  // a manual clock that stands still
  auto random = ui::makeRandom();
  // Two argument-less reseeds while the manual clock stands still must still give different draws.
  random->reseed();
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random->between(1, 1000));
  random->reseed();
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(random->between(1, 1000));
  EXPECT_NE(first, second);
  for (int v : first) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 1000);
  }
  // A lower bound above the upper is fatal; the full int32 range, whose size does not fit in 32
  // bits, must still draw, and a fixed seed repeats the draw.
  EXPECT_THROW(random->between(5, 4), ui::FatalError);
  random->reseed(42);
  const int a = random->between(INT32_MIN, INT32_MAX);
  random->reseed(42);
  EXPECT_EQ(random->between(INT32_MIN, INT32_MAX), a);
}

TEST_F(UiTest, TheRecordingAudioTellsWhichClipPlayed) {
  static const std::array<std::uint8_t, 3> clip{'R', 'I', 'F'};
  // stopAllClips is recorded as its own call before the play, giving two calls; a prefix of the
  // clip is not taken for the clip itself.
  ui::stopAllClips();
  ui::playClip(clip, true);
  ASSERT_EQ(services.audio().calls.size(), 2u);
  EXPECT_EQ(services.audio().calls[0].what, ui::testing::AudioCall::What::StopAll);
  ASSERT_EQ(services.audio().plays().size(), 1u);
  EXPECT_TRUE(services.audio().plays()[0].isClip(clip));
  EXPECT_FALSE(services.audio().plays()[0].isClip(std::span(clip).first(2)));
  EXPECT_TRUE(services.audio().plays()[0].loop);
}

TEST_F(UiTest, DelayAdvancesTheManualClock) {
  const auto before = ui::nowMs();
  // The manual clock moves by exactly the delay at once and records it.
  ui::delay(1500);
  EXPECT_EQ(ui::nowMs() - before, 1500);
  EXPECT_EQ(services.clock().delays, (std::vector<std::int64_t>{1500}));
}

TEST_F(UiTest, RealTimersTickInTheEventLoopAndStopWithTheirWindow) {
  // Real Qt timers replace the manual ones for this test and are put back at the end, after the
  // window is closed.
  auto manual = std::move(ui::services().timers);
  ui::services().timers = ui::makeQtTimers();
  const ui::WindowId form = loadTestForm();
  QEventLoop loop;
  int ticks = 0;
  ui::registerHandler("onTick50", [&](const ui::EventArgs&) {
    if (++ticks == 3) {
      // The third tick zeroes the interval of the timer that raised it and leaves the loop.
      ui::control(ui::eventSource()).setInterval(0);
      loop.quit();
    }
  });
  QTimer safetyNet;
  safetyNet.setSingleShot(true);
  // If ticks never come, the single-shot net ends the loop with 1 after 5 s, failing the check
  // below instead of hanging.
  QObject::connect(&safetyNet, &QTimer::timeout, &loop, [&] { loop.exit(1); });
  safetyNet.start(5000);
  EXPECT_EQ(loop.exec(), 0);
  EXPECT_EQ(ticks, 3);
  ui::closeWindow(form);
  ui::services().timers = std::move(manual);
}

// The real audio service hands a clip's end to the window thread: once, later than the call,
// for a clip that sounds out, a clip that is stopped and a clip that cannot play at all; and
// an end still on its way when the service goes is dropped.
TEST_F(UiTest, TheRealAudioTellsTheWindowThreadOnceWhenAClipIsOver) {
  // Builds a WAV in memory, little-endian: RIFF size 36 + 4410 data bytes, a 16-byte PCM fmt chunk
  // (1 channel, 22050 Hz, 44100 bytes per second, 2-byte blocks, 16 bits), then 2205 samples of a
  // square wave switching every 25 samples between +8000 and −8000.
  const std::vector<std::uint8_t> wave = [] {
    // 0.1 s of a 16-bit mono tone at 22,050 Hz.
    std::vector<std::uint8_t> w;
    const auto put = [&w](std::uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::uint32_t samples = 2205;
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    put(36 + samples * 2, 4);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    for (const auto [value, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}}) {
      put(value, bytes);
    }
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put(static_cast<std::uint16_t>(i % 50 < 25 ? 8000 : -8000), 2);
    return w;
  }();
  std::unique_ptr<ui::Audio> audio = ui::makeMediaAudio();
  const auto window = std::this_thread::get_id();
  struct Case {
    const char* name;
    std::span<const std::uint8_t> clip;
    bool stop;
  };
  const Case cases[] = {{"played out", wave, false}, {"stopped", wave, true}, {"not playable", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    bool onWindowThread = false;
    QEventLoop loop;
    audio->playClipThen(c.clip, [&] {
      ++calls;
      onWindowThread = std::this_thread::get_id() == window;
      loop.quit();
    });
    // The end must not be reported inside playClipThen itself, even for a clip that cannot play.
    EXPECT_EQ(calls, 0) << "told inside the call";
    if (c.stop) audio->stopAllClips();
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    safetyNet.start(5000);
    EXPECT_EQ(loop.exec(), 0) << "never told";
    // Events still pending after the loop quits are run so that a second report would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onWindowThread);
  }

  int late = 0;
  audio->playClipThen(wave, [&] { ++late; });
  // The service is destroyed while the clip plays; events are then pumped for half a second in 50
  // ms slices to show the pending end is dropped.
  audio.reset();
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(late, 0);
}

TEST(Services, TheFixturePutsTheRealServicesBack) {
  ui::Dialogs* real = ui::services().dialogs.get();
  {
    // While a TestServices lives, its doubles replace the real ones and fatal errors throw;
    // leaving the scope restores the real dialogs.
    ui::testing::TestServices services;
    EXPECT_NE(ui::services().dialogs.get(), real);
    EXPECT_EQ(ui::fatalMode(), ui::FatalMode::Throw);
  }
  EXPECT_EQ(ui::services().dialogs.get(), real);
}

}  // namespace
