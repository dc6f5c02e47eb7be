// Two real reader processes: a second start hands over to the running one
// and ends with exit code 0; after the first has gone, even by a crash, a
// start runs normally.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace versana {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  // A reader with its own settings folder, so no user's store is touched.
  void StartReader(QProcess& process) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home_.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home_.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(VERSANA_READER, {});
    ASSERT_TRUE(process.waitForStarted(10000));
  }

  // True when `process` is still running after `ms` milliseconds.
  static bool StillRunningAfter(QProcess& process, int ms) {
    return !process.waitForFinished(ms) && process.state() == QProcess::Running;
  }

  QTemporaryDir home_;
};

TEST_F(SingleInstanceTest, ASecondStartEndsAndALaterStartRuns) {
  QProcess first;
  StartReader(first);
  ASSERT_TRUE(StillRunningAfter(first, 3000)) << "the first reader ended on its own";

  QProcess second;
  StartReader(second);
  ASSERT_TRUE(second.waitForFinished(20000)) << "the second reader did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  // The first goes away without any clean-up, as in a crash.
  first.kill();
  ASSERT_TRUE(first.waitForFinished(10000));

  QProcess third;
  StartReader(third);
  EXPECT_TRUE(StillRunningAfter(third, 3000)) << "a start after the first ended did not run";
  third.kill();
  third.waitForFinished(10000);
}

}  // namespace
}  // namespace versana
