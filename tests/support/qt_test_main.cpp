#include <QApplication>

#include <gtest/gtest.h>

#include "ui/application.h"

// Test programs with windows, views or text measurement need an application object. CMake runs
// them on the offscreen platform; listing the tests needs no application, so it works anywhere.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  ui::initialiseApplication();
  return RUN_ALL_TESTS();
}
