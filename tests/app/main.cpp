#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/application.h"

// The windows need a QApplication; CMake runs the tests on the offscreen platform.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::initialiseApplication();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // A test that opened the main window may leave page pictures being decoded on the worker
  // threads, which scale with Qt's thread pool; ending without the static destructors keeps
  // their join from waiting on a pool that went with the QApplication.
  std::fflush(nullptr);
  std::quick_exit(result);
}
