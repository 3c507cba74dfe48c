#include <gtest/gtest.h>

#include <QApplication>

// Fonts and text measurement need an application object; listing the tests needs none, so it
// works without any display.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
