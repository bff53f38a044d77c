// The main of the Qt test programs: GoogleTest inside a QApplication.
#include <QApplication>

#include <gtest/gtest.h>

int main(int Argc, char **Argv) {
  // Also when CTest lists the tests, which it does without the tests' environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(Argc, Argv);
  testing::InitGoogleTest(&Argc, Argv);
  return RUN_ALL_TESTS();
}
