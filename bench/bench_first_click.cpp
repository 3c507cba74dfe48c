// The first click of a run against the second: hotspot mouse-down to the clip's first sample in
// the mixer, on the real sound output (SDL's own choice of driver, as the program runs it).
// The program opens the device in the background as it starts; `--lazy` leaves it to the first
// clip, as before, to show what that costs. One run measures one first click:
//   build/bench/bench_first_click            # as the program starts
//   build/bench/bench_first_click --lazy     # device opened by the first clip
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <QApplication>

#include "app/process_control.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "media/audio.h"
#include "media/testing.h"
#include "ui/application.h"
#include "ui/services.h"
#include "ui/testing/pupil.h"
#include "ui/testing/test_services.h"
#include "ui/windows.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Mouse-down on "Where's my schoolbag?" to its first sample mixed, in milliseconds.
std::optional<double> clickToFirstSample(ui::testing::Pupil& pupil, ui::ControlRef hotspot) {
  media::testing::startRecording();
  const auto start = SteadyClock::now();
  pupil.mouseDown(hotspot);
  const auto player = media::testing::newestPlayer();
  std::optional<double> ms;
  if (player && media::testing::waitForEvent(media::EventKind::FirstSample, *player, 5s)) {
    for (const auto& event : media::testing::recordedEvents(*player)) {
      if (event.kind == media::EventKind::FirstSample) {
        ms = std::chrono::duration<double, std::milli>(event.at - start).count();
      }
    }
  }
  pupil.mouseUp(hotspot.window, 0, 0);
  media::stopAllClips();
  media::testing::waitUntilNoPlayers(5s);
  media::testing::stopRecording();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const bool lazy = argc > 1 && std::strcmp(argv[1], "--lazy") == 0;
  if (!lazy) media::openOutputInBackground();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  ui::initialiseApplication();
  {
    ui::testing::TestServices services;
    ui::services().audio = ui::makeMediaAudio();
    ui::testing::Pupil pupil;
    app::shellState() = {};
    app::setProcessControl(std::make_unique<app::RecordingProcessControl>());
    app::initialiseProgram();
    app::openStartWindow();
    pupil.click(ui::controlNamed(ui::windowId("StartWindow"), "超级按钮_开始学习"));
    const ui::ControlRef hotspot = ui::controlNamed(ui::windowId("MainWindow"), "透明标签页二_2");
    const auto first = clickToFirstSample(pupil, hotspot);
    const auto second = clickToFirstSample(pupil, hotspot);
    std::printf("device opened %s, output %s\n", lazy ? "by the first clip" : "in the background at start",
                media::testing::outputName().c_str());
    std::printf("mouse-down to first sample mixed: first click %.2f ms, second click %.2f ms\n",
                first.value_or(-1), second.value_or(-1));
    if (!first || !second) return 1;
  }
  return 0;
}
