#include "OnlyOpenOnce.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <memory>

namespace versana {
namespace {

constexpr int kWaitMs = 15000;

QApplication& App() {
  static int argc = 1;
  static char name[] = "only_open_once_test";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: destroying it at exit would race Qt's
  // own global teardown.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs instance_probe processes that share a private runtime folder and a
// display, so the tests meet neither a running program nor each other.
class InstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(runtime_.isValid());
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment_.insert("DISPLAY", ":77");
    environment_.remove("WAYLAND_DISPLAY");
  }

  void TearDown() override {
    for (auto& process : processes_) {
      if (process->state() != QProcess::NotRunning) {
        process->closeWriteChannel();
        if (!process->waitForFinished(kWaitMs)) process->kill();
        process->waitForFinished(kWaitMs);
      }
    }
  }

  QProcess* Start(const QStringList& arguments, const QString& display = ":77") {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = environment_;
    environment.insert("DISPLAY", display);
    process->setProcessEnvironment(environment);
    process->start(INSTANCE_PROBE, arguments);
    EXPECT_TRUE(process->waitForStarted(kWaitMs)) << arguments.join(' ').toStdString();
    processes_.push_back(std::move(process));
    return processes_.back().get();
  }

  // Reads the process's output until it holds `line` as often as `count`.
  bool WaitForLine(QProcess* process, const QByteArray& line, int count = 1) {
    QByteArray& seen = Output(process);
    while (seen.count(line + "\n") < count) {
      if (!process->waitForReadyRead(kWaitMs)) return false;
      seen += process->readAllStandardOutput();
    }
    return true;
  }

  // Starts a probe that must find itself the only instance.
  QProcess* StartFirst(const QStringList& arguments, const QString& display = ":77") {
    QProcess* process = Start(arguments, display);
    EXPECT_TRUE(WaitForLine(process, "first")) << arguments.join(' ').toStdString() << ": "
                                               << Output(process).toStdString();
    return process;
  }

  // Starts a probe that must find another instance, and expects it to end
  // at once with exit code 0.
  void ExpectSecond(const QStringList& arguments, const QString& display = ":77") {
    QProcess* process = Start(arguments, display);
    ASSERT_TRUE(process->waitForFinished(kWaitMs)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_EQ(process->readAllStandardOutput(), "second\n") << arguments.join(' ').toStdString();
  }

  QByteArray& Output(QProcess* process) { return outputs_[process]; }

  QTemporaryDir runtime_;
  QProcessEnvironment environment_;
  std::vector<std::unique_ptr<QProcess>> processes_;
  std::map<QProcess*, QByteArray> outputs_;
};

TEST_F(InstanceTest, ASecondStartSignalsTheFirstAndEnds) {
  QProcess* first = StartFirst({"VersanaUniqueString"});
  ExpectSecond({"VersanaUniqueString"});
  EXPECT_TRUE(WaitForLine(first, "activated", 1)) << Output(first).toStdString();
  ExpectSecond({"VersanaUniqueString"});
  EXPECT_TRUE(WaitForLine(first, "activated", 2)) << Output(first).toStdString();
  EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(InstanceTest, AStartAfterTheFirstEndedRunsNormally) {
  QProcess* first = StartFirst({"VersanaUniqueString"});
  first->closeWriteChannel();
  ASSERT_TRUE(first->waitForFinished(kWaitMs));
  EXPECT_EQ(first->exitCode(), 0);
  QProcess* next = StartFirst({"VersanaUniqueString"});
  ExpectSecond({"VersanaUniqueString"});
  EXPECT_TRUE(WaitForLine(next, "activated"));
}

TEST_F(InstanceTest, AStartAfterACrashRunsNormally) {
  QProcess* first = StartFirst({"VersanaUniqueString"});
  first->kill();
  ASSERT_TRUE(first->waitForFinished(kWaitMs));
  EXPECT_EQ(first->exitStatus(), QProcess::CrashExit);
  // The crashed instance left its lock and socket behind.
  EXPECT_FALSE(QDir(runtime_.path()).entryList(QDir::Files | QDir::System).isEmpty());
  QProcess* next = StartFirst({"VersanaUniqueString"});
  ExpectSecond({"VersanaUniqueString"});
  EXPECT_TRUE(WaitForLine(next, "activated")) << Output(next).toStdString();
}

TEST_F(InstanceTest, AnEmptyNameUsesTheApplicationName) {
  QProcess* first = StartFirst({"--empty", "ReaderApp"});
  ExpectSecond({"ReaderApp"});
  EXPECT_TRUE(WaitForLine(first, "activated"));
}

TEST_F(InstanceTest, OtherDisplaysAndNamesRunApart) {
  StartFirst({"VersanaUniqueString"});
  StartFirst({"VersanaUniqueString"}, ":78");
  StartFirst({"OtherProgram"});
  ExpectSecond({"VersanaUniqueString"}, ":78");
}

TEST_F(InstanceTest, NamesCannotLeaveTheRuntimeFolder) {
  QProcess* first = StartFirst({"../../escape/x"}, "../d/..");
  ExpectSecond({"../../escape/x"}, "../d/..");
  EXPECT_TRUE(WaitForLine(first, "activated"));
  const QFileInfoList entries =
      QDir(runtime_.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  EXPECT_FALSE(entries.isEmpty());
  for (const QFileInfo& entry : entries) {
    EXPECT_FALSE(entry.isDir()) << entry.fileName().toStdString();
    EXPECT_TRUE(entry.fileName().startsWith("______escape_x-")) << entry.fileName().toStdString();
  }
}

TEST(InstanceNameTest, IsAPlainFileNameOfBoundedLength) {
  const QString names[] = {"VersanaUniqueString", "../x/y", QString(300, 'a'), QString::fromUtf8("Версана")};
  for (const QString& name : names) {
    const QString file = TOnlyOpenOnce::InstanceName(name);
    EXPECT_FALSE(file.contains('/')) << file.toStdString();
    EXPECT_FALSE(file.contains("..")) << file.toStdString();
    EXPECT_LE(file.size(), 64) << file.toStdString();
  }
  EXPECT_NE(TOnlyOpenOnce::InstanceName(QString(300, 'a')), TOnlyOpenOnce::InstanceName(QString(301, 'a')));
}

// Two guards in one process talk through the same socket, which shows the
// signal and the answer to it without a second program.
TEST(InstanceInProcessTest, TheSignalCallsTheWindowToTheFront) {
  App();
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  TOnlyOpenOnce first;
  first.UniqueString = "InProcessGuard";
  ASSERT_TRUE(first.Loaded());
  QWidget window;
  window.setObjectName("MainForm");
  QObject::connect(&first, &TOnlyOpenOnce::Activate, &window, [&] { first.BringToFront(&window); });
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());

  QSignalSpy activated(&first, &TOnlyOpenOnce::Activate);
  {
    TOnlyOpenOnce second;
    second.UniqueString = "InProcessGuard";
    EXPECT_FALSE(second.Loaded());
  }
  ASSERT_TRUE(activated.wait(kWaitMs));
  EXPECT_EQ(activated.count(), 1);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

TEST(InstanceInProcessTest, OtherTalkOnTheSocketIsIgnored) {
  App();
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  TOnlyOpenOnce first;
  first.UniqueString = "InProcessGuard";
  ASSERT_TRUE(first.Loaded());
  QSignalSpy activated(&first, &TOnlyOpenOnce::Activate);
  QLocalSocket stranger;
  stranger.connectToServer(first.SocketPath());
  ASSERT_TRUE(stranger.waitForConnected(kWaitMs));
  stranger.write(QByteArray(4096, 'x'));
  stranger.waitForBytesWritten(kWaitMs);
  EXPECT_FALSE(activated.wait(500));
  EXPECT_EQ(activated.count(), 0);
}

}  // namespace
}  // namespace versana
