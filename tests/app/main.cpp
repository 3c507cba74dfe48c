#include <QApplication>

#include <gtest/gtest.h>

#include "ui/application.h"

// The windows need a QApplication; CMake runs the tests on the offscreen platform.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::initialiseApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
