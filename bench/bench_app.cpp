// The start click: the main window built from its design and the catalogue, laid out, with
// page 0 painted; and the memory held once every page has been shown.
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "bench/qt_bench_main.h"
#include "app/process_control.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "ui/dispatch.h"
#include "ui/testing/test_services.h"
#include "ui/view/widget_access.h"
#include "ui/windows.h"

namespace {

// Resident memory of this process in MB.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// The program as main() starts it, on the test doubles: a modal window returns after its
// created handler instead of running a nested loop.
struct Program {
  explicit Program(int fullScreen) {
    services.screen().setSize(1024, 768);
    app::shellState() = {};
    app::shellState().fullScreen = fullScreen;
    app::setProcessControl(std::make_unique<app::RecordingProcessControl>());
    app::initialiseProgram();
    app::openStartWindow();
    QApplication::processEvents();
  }
  ui::WindowId main() const { return ui::windowId("MainWindow"); }
  void clickStart() const {
    ui::raiseEvent(ui::controlNamed(ui::windowId("StartWindow"), "超级按钮_开始学习"), ui::Event::Clicked);
  }
  // What the event loop does next: polish, lay out, show, and paint the window.
  QPixmap paintMain() const {
    QApplication::processEvents();
    return ui::view::widgetOf(ui::control(ui::windowRef(main())))->grab();
  }
  void closeMain() const {
    ui::closeWindow(main());
    ui::testing::flushDeletedWidgets();
  }
  ui::testing::TestServices services;
};

void startClickToFirstPagePainted(benchmark::State& state, int fullScreen) {
  Program program(fullScreen);
  for (auto _ : state) {
    program.clickStart();
    QPixmap shot = program.paintMain();
    benchmark::DoNotOptimize(shot);
    state.PauseTiming();
    program.closeMain();
    state.ResumeTiming();
  }
}

// The first click of the run: also builds the catalogue and appends the page controls to the
// main window's design. Registered first so that nothing has done it before.
void BM_FirstStartClickToFirstPagePainted(benchmark::State& state) { startClickToFirstPagePainted(state, 0); }
BENCHMARK(BM_FirstStartClickToFirstPagePainted)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartClickToFirstPagePainted(benchmark::State& state) { startClickToFirstPagePainted(state, 0); }
BENCHMARK(BM_StartClickToFirstPagePainted)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartClickToFirstPagePaintedFullScreen(benchmark::State& state) { startClickToFirstPagePainted(state, 1); }
BENCHMARK(BM_StartClickToFirstPagePaintedFullScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each page selected and painted in turn, at 800 × 600; the figure is the resident memory after.
void BM_EveryPageShown(benchmark::State& state) {
  Program program(0);
  for (auto _ : state) {
    program.clickStart();
    ui::Control& pages = ui::control(program.main(), "高级选择夹1");
    for (int page = 0; page < pages.pageCount(); ++page) {
      pages.setCurrentPage(page);
      QPixmap shot = program.paintMain();
      benchmark::DoNotOptimize(shot);
    }
    state.PauseTiming();
    state.counters["resident_MB"] = residentMegabytes();
    program.closeMain();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EveryPageShown)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
