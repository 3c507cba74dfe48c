// The page viewer's goals: a page turn painted within 16 ms; a hotspot mouse-down to playClip
// returned within 1 ms and to the clip's first sample in the mixer within 5 ms. Input goes
// through the Qt widgets as the pupil's does; the audio is the real service, mixed by hand.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "bench/qt_bench_main.h"
#include "app/process_control.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "media/audio.h"
#include "media/testing.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/services.h"
#include "ui/testing/pupil.h"
#include "ui/testing/test_services.h"
#include "ui/view/widget_access.h"
#include "ui/windows.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

double seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// The real audio service, noting when playClip has returned.
class TimedAudio final : public ui::Audio {
 public:
  void playClip(media::Clip clip, bool loop) override {
    real_->playClip(clip, loop);
    returnedAt = SteadyClock::now();
  }
  void stopAllClips() override { real_->stopAllClips(); }
  void playClipThen(media::Clip clip, std::function<void()> ended) override {
    real_->playClipThen(clip, std::move(ended));
  }
  SteadyClock::time_point returnedAt;

 private:
  std::unique_ptr<ui::Audio> real_ = ui::makeMediaAudio();
};

// The program on the test doubles with the main window open on page 0, each page visited once,
// so that the figures are those of a pupil reading along. fullScreen: on a 3840 × 2160 screen.
struct OpenBook {
  explicit OpenBook(bool fullScreen = false) {
    app::shellState() = {};
    if (fullScreen) {
      services.screen().setSize(3840, 2160);
      app::shellState().fullScreen = 1;
    }
    app::setProcessControl(std::make_unique<app::RecordingProcessControl>());
    app::initialiseProgram();
    app::openStartWindow();
    pupil.click(ui::controlNamed(ui::windowId("StartWindow"), "超级按钮_开始学习"));
    ui::Control& pages = ui::control(main(), "高级选择夹1");
    for (int page = pages.pageCount() - 1; page >= 0; --page) {
      pages.setCurrentPage(page);
      paint();
    }
    auto timed = std::make_unique<TimedAudio>();
    audio = timed.get();
    ui::services().audio = std::move(timed);
    media::testing::useManualMixing();
  }
  ui::WindowId main() const { return ui::windowId("MainWindow"); }
  // What the event loop does next: lay out and paint the window.
  QPixmap paint() const {
    QApplication::processEvents();
    return ui::view::widgetOf(ui::control(ui::windowRef(main())))->grab();
  }
  void endSound() const {
    media::stopAllClips();
    media::testing::waitUntilNoPlayers(5s);
  }

  ui::testing::TestServices services;
  ui::testing::Pupil pupil;
  TimedAudio* audio = nullptr;
};

// What happens between two turns of a pupil: the pages beside the new one finish decoding.
void settlePictures() {
  while (ui::pictureJobs().queuedCount() > 0) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(60ms);
  QApplication::processEvents();
}

void pageTurnToPainted(benchmark::State& state, bool fullScreen) {
  OpenBook book(fullScreen);
  const ui::ControlRef next = ui::controlNamed(book.main(), "超级按钮_下一页");
  const ui::ControlRef previous = ui::controlNamed(book.main(), "超级按钮_上一页");
  bool forward = true;
  for (auto _ : state) {
    const int page = ui::control(book.main(), "高级选择夹1").currentPage();
    if (page == 35) forward = false;
    if (page == 0) forward = true;
    book.pupil.click(forward ? next : previous);
    QPixmap shot = book.paint();
    benchmark::DoNotOptimize(shot);
    state.PauseTiming();
    settlePictures();
    state.ResumeTiming();
  }
}

// A jump to another section lands on a page nobody decoded ahead: its picture is decoded while
// the turn waits. The sections are visited in turn, so the page is never one kept from before.
void sectionJumpToPainted(benchmark::State& state, bool fullScreen) {
  OpenBook book(fullScreen);
  const ui::ControlRef sections = ui::controlNamed(book.main(), "组合框课程选择");
  int section = 0;
  for (auto _ : state) {
    section = (section + 4) % 9;
    book.pupil.choose(sections, section);
    QPixmap shot = book.paint();
    benchmark::DoNotOptimize(shot);
    state.PauseTiming();
    settlePictures();
    state.ResumeTiming();
  }
}

void BM_PageTurnToPainted(benchmark::State& state) { pageTurnToPainted(state, false); }
BENCHMARK(BM_PageTurnToPainted)->Unit(benchmark::kMillisecond)->Iterations(200);
void BM_PageTurnToPaintedFullScreen(benchmark::State& state) { pageTurnToPainted(state, true); }
BENCHMARK(BM_PageTurnToPaintedFullScreen)->Unit(benchmark::kMillisecond)->Iterations(60);
void BM_SectionJumpToPainted(benchmark::State& state) { sectionJumpToPainted(state, false); }
BENCHMARK(BM_SectionJumpToPainted)->Unit(benchmark::kMillisecond)->Iterations(45);
void BM_SectionJumpToPaintedFullScreen(benchmark::State& state) { sectionJumpToPainted(state, true); }
BENCHMARK(BM_SectionJumpToPaintedFullScreen)->Unit(benchmark::kMillisecond)->Iterations(27);

// "Where's my schoolbag?" on the first spread.
void BM_HotspotMouseDownToPlayClipReturned(benchmark::State& state) {
  OpenBook book;
  const ui::ControlRef hotspot = ui::controlNamed(book.main(), "透明标签页二_2");
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    book.pupil.mouseDown(hotspot);
    state.SetIterationTime(seconds(book.audio->returnedAt - start));
    book.pupil.mouseUp(book.main(), 0, 0);
    book.endSound();
  }
}
BENCHMARK(BM_HotspotMouseDownToPlayClipReturned)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HotspotMouseDownToFirstSample(benchmark::State& state) {
  OpenBook book;
  const ui::ControlRef hotspot = ui::controlNamed(book.main(), "透明标签页二_2");
  for (auto _ : state) {
    media::testing::startRecording();  // afresh, so the record stays short
    const auto start = SteadyClock::now();
    book.pupil.mouseDown(hotspot);
    const auto player = media::testing::newestPlayer();
    if (!player || !media::testing::waitForEvent(media::EventKind::FirstSample, *player, 1s)) {
      state.SkipWithError("no first sample");
      break;
    }
    for (const auto& event : media::testing::recordedEvents(*player)) {
      if (event.kind == media::EventKind::FirstSample) state.SetIterationTime(seconds(event.at - start));
    }
    book.pupil.mouseUp(book.main(), 0, 0);
    book.endSound();
  }
  media::testing::stopRecording();
}
BENCHMARK(BM_HotspotMouseDownToFirstSample)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
