#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/application.h"

// The main window's views need a QApplication; CMake runs the tests on the offscreen platform.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::initialiseApplication();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // Picture decoding may still be running on its worker threads; ending without the static
  // destructors keeps them from waiting on Qt's thread pool after it has gone.
  std::fflush(nullptr);
  std::_Exit(result);
}
