#include <gtest/gtest.h>

#include <QApplication>

// Fonts and text measurement need an application object. CTest lists the tests without the
// offscreen platform set, so listing must not start one.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
