// Widget tests need one QApplication for the whole run; settings never
// reach the user's own store.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
