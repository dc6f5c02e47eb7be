// Two real reader processes: a second start hands over to the running one
// and ends with exit code 0; after the first has gone, even by a crash, a
// start runs normally.
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// Readers started together, on a free lock and then on the lock and socket
// a killed reader left: one keeps running (the one window), every other
// ends with exit code 0.
TEST_F(SingleInstanceTest, ReadersStartedTogetherLeaveOneRunning) {
  constexpr int kStarts = 3;
  for (const char* pass : {"on a free lock", "after a crash"}) {
    std::vector<std::unique_ptr<QProcess>> together;
    for (int i = 0; i < kStarts; ++i) {
      together.push_back(std::make_unique<QProcess>());
      StartReader(*together.back());
    }
    const auto ended = [&] {
      int count = 0;
      for (auto& process : together) count += process->state() == QProcess::NotRunning;
      return count;
    };
    QDeadlineTimer deadline(30000);
    while (ended() < kStarts - 1 && !deadline.hasExpired()) QTest::qWait(50);
    ASSERT_EQ(ended(), kStarts - 1) << pass;
    QProcess* running = nullptr;
    for (auto& process : together) {
      if (process->state() != QProcess::NotRunning) {
        running = process.get();
        continue;
      }
      EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << pass;
      EXPECT_EQ(process->exitCode(), 0) << pass;
    }
    EXPECT_TRUE(StillRunningAfter(*running, 1000)) << pass;
    // The one left ends without any clean-up, as in a crash.
    running->kill();
    running->waitForFinished(10000);
  }
}

}  // namespace
}  // namespace versana
