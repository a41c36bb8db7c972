#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Every test runs with a Qt application on the offscreen platform, also when
// the test list is read at build time outside CTest's environment.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
