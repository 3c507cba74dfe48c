#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ui/application.h"

// The main() of the benchmarks that open windows: a QApplication, offscreen when no display is
// at hand. Returning normally lets the picture workers stop with the application object.
inline int runQtBenchmarks(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  ui::initialiseApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
