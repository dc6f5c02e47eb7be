#include "OnlyOpenOnce.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "display_name.h"
#include "private_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(InstanceTest, SpellingsOfOneDisplayMeet) {
  QProcess* first = StartFirst({"VersanaUniqueString"}, ":94");
  ExpectSecond({"VersanaUniqueString"}, ":94.0");
  ExpectSecond({"VersanaUniqueString"}, "unix:94.1");
  EXPECT_TRUE(WaitForLine(first, "activated", 2)) << Output(first).toStdString();
}

// Probes started one after another but meeting the guard at one moment,
// on a free name and on the stale lock and socket of a killed first
// instance: exactly one finds itself first, every other ends with code 0.
TEST_F(InstanceTest, SimultaneousStartsLeaveExactlyOneInstance) {
  constexpr int kStarts = 6;
  for (const bool afterCrash : {false, true}) {
    const QString name = afterCrash ? "TogetherAfterACrash" : "Together";
    if (afterCrash) {
      QProcess* crashed = StartFirst({name});
      crashed->kill();
      ASSERT_TRUE(crashed->waitForFinished(kWaitMs));
    }
    // Far enough ahead for every probe to be started and waiting.
    environment_.insert("PROBE_START_AT_MS", QString::number(QDateTime::currentMSecsSinceEpoch() + 1000));
    std::vector<QProcess*> together;
    for (int i = 0; i < kStarts; ++i) together.push_back(Start({name}));
    environment_.remove("PROBE_START_AT_MS");
    int firsts = 0;
    for (QProcess* process : together) {
      if (WaitForLine(process, "first")) {
        ++firsts;
        continue;
      }
      if (process->state() != QProcess::NotRunning) {
        ASSERT_TRUE(process->waitForFinished(kWaitMs));
      }
      Output(process) += process->readAllStandardOutput();
      EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process->exitCode(), 0);
      EXPECT_EQ(Output(process), "second\n");
    }
    EXPECT_EQ(firsts, 1) << name.toStdString();
  }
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

// The guard's folder when the runtime folder cannot be used. The shared
// folder stands for /tmp: anyone may write there, and Qt's own fallback for
// a missing runtime folder ends in it when its private folder there is taken.
class GuardFolderTest : public ::testing::Test {
 protected:
  enum Runtime { kPrivate, kWorldWritable, kUnset, kLinkToPrivate, kGroupReadable };
  enum Cache { kMakeable, kExistingOpen, kUnmakeable };
  enum Expected { kTheRuntime, kTheCache, kNone };

  void SetUp() override {
    App();
    ASSERT_TRUE(root_.isValid());
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR", "HOME"})
      saved_.emplace_back(name, qgetenv(name));
    shared_ = root_.path() + "/shared";
    ASSERT_TRUE(QDir().mkpath(shared_));
    ::chmod(QFile::encodeName(shared_).constData(), 01777);
    // Qt's runtime fallback in the shared folder is taken (here by a file).
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    QFile taken(shared_ + "/runtime-" + QString::fromLocal8Bit(user->pw_name));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    qputenv("TMPDIR", QFile::encodeName(shared_));
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }

  QString Folder(const QString& name, mode_t mode) {
    const QString path = root_.path() + "/" + name;
    EXPECT_TRUE(QDir().mkpath(path));
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
  }

  QTemporaryDir root_;
  QString shared_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(GuardFolderTest, TheLockIsNeverWhereAnotherUserCanWrite) {
  const struct {
    const char* what;
    Runtime runtime;
    Cache cache;
    Expected expected;
  } cases[] = {
      {"a private runtime folder", kPrivate, kMakeable, kTheRuntime},
      {"a runtime folder anyone can write", kWorldWritable, kMakeable, kTheCache},
      {"a runtime folder others can read", kGroupReadable, kMakeable, kTheCache},
      {"no runtime folder", kUnset, kMakeable, kTheCache},
      {"a runtime folder that is a link", kLinkToPrivate, kMakeable, kTheCache},
      {"no runtime folder, an open cache folder", kUnset, kExistingOpen, kNone},
      {"no runtime folder, no cache folder", kUnset, kUnmakeable, kNone},
      {"a shared runtime folder, no cache folder", kWorldWritable, kUnmakeable, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString base = root_.path() + "/" + QString::number(&c - cases);
    QString runtime;
    switch (c.runtime) {
      case kPrivate: runtime = Folder(base + "-run", 0700); break;
      case kWorldWritable: runtime = Folder(base + "-run", 01777); break;
      case kGroupReadable: runtime = Folder(base + "-run", 0750); break;
      case kLinkToPrivate:
        runtime = base + "-run-link";
        ASSERT_TRUE(QFile::link(Folder(base + "-run", 0700), runtime));
        break;
      case kUnset: break;
    }
    if (runtime.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The cache folder does not exist yet: the guard makes it, parents too.
    const QString cache = base + "-home/.cache";
    qunsetenv("XDG_CACHE_HOME");
    qputenv("HOME", QFile::encodeName(base + "-home"));
    if (c.cache == kUnmakeable) {
      QFile blocker(base + "-home");
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the home folder should be
    }

    if (c.cache == kExistingOpen) {
      // The guard's own cache folder, found open to all (made so by
      // someone else, or by hand): it is not taken over.
      const QByteArray made = GuardFolder();
      ASSERT_TRUE(QFile::decodeName(made).startsWith(cache)) << made.toStdString();
      ASSERT_EQ(::chmod(made.constData(), 0777), 0);
    }
    QByteArray why;
    const QByteArray folder = GuardFolder(&why);

    const QString found = QFile::decodeName(folder);
    EXPECT_EQ(TOnlyOpenOnce::InstanceFolder().toStdString(), found.toStdString());
    switch (c.expected) {
      case kTheRuntime:
        EXPECT_EQ(found.toStdString(), runtime.toStdString());
        break;
      case kTheCache: {
        EXPECT_TRUE(found.startsWith(cache + "/versana-instance-")) << found.toStdString();
        struct stat info;
        ASSERT_EQ(::lstat(folder.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, ::geteuid());
        break;
      }
      case kNone:
        EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        EXPECT_TRUE(why.contains("running without the guard")) << why.toStdString();
        EXPECT_TRUE(TOnlyOpenOnce().SocketPath().isEmpty());
        break;
    }
    EXPECT_FALSE(found.startsWith(shared_)) << found.toStdString();
  }
}

// Without a private folder the reader runs without the guard, says so, and
// leaves nothing in the shared folder.
TEST_F(GuardFolderTest, WithoutAPrivateFolderEveryStartRunsAndSaysSo) {
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder("open-run", 01777)));
  QFile blocker(root_.path() + "/not-a-home");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  qputenv("HOME", QFile::encodeName(blocker.fileName()));
  qunsetenv("XDG_CACHE_HOME");
  for (int start = 0; start < 2; ++start) {
    QProcess probe;
    probe.start(INSTANCE_PROBE, {"VersanaUniqueString"});
    ASSERT_TRUE(probe.waitForStarted(kWaitMs));
    ASSERT_TRUE(probe.waitForReadyRead(kWaitMs));
    EXPECT_EQ(probe.readAllStandardOutput(), "first\n") << "start " << start;
    probe.closeWriteChannel();
    ASSERT_TRUE(probe.waitForFinished(kWaitMs));
    EXPECT_TRUE(probe.readAllStandardError().contains("running without the guard"));
  }
  EXPECT_EQ(QDir(shared_).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 1);
  EXPECT_TRUE(QDir(root_.path() + "/open-run").isEmpty());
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

TEST(DisplayNameTest, OneServerOneName) {
  const std::pair<const char*, const char*> cases[] = {
      {":94", ":94"},           {":94.0", ":94"},         {":94.12", ":94"},
      {":094", ":94"},          {":0", ":0"},             {":00.0", ":0"},
      {"unix:94.1", ":94"},     {"box:94.0", "box:94"},   {"box.example.org:10.0", "box.example.org:10"},
      {"[::1]:5.0", "[::1]:5"}, {"", ""},                 {"wayland-0", "wayland-0"},
      {":x", ":x"},             {":94.", ":94."},         {":94.a", ":94.a"},
      {"../d/..", "../d/.."},
  };
  for (const auto& [display, expected] : cases)
    EXPECT_EQ(NormalizedX11Display(display).toStdString(), expected) << display;
  EXPECT_NE(NormalizedX11Display(":94"), NormalizedX11Display(":95"));
  EXPECT_NE(NormalizedX11Display(":94"), NormalizedX11Display("box:94"));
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

// A minimized window comes back in the state it had before.
TEST(InstanceInProcessTest, TheWindowComesBackAsItWasBeforeMinimizing) {
  App();
  TOnlyOpenOnce guard;
  const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowFullScreen};
  for (const Qt::WindowStates state : states) {
    QWidget window;
    window.resize(300, 200);
    window.setWindowState(state);
    window.show();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized()) << state.toInt();
    guard.BringToFront(&window);
    EXPECT_FALSE(window.isMinimized()) << state.toInt();
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, state) << state.toInt();
    EXPECT_TRUE(window.isVisible()) << state.toInt();
  }
}

// What a caller says on the socket, as any local-socket client sends it (a
// reader of an earlier version calls through Qt's local socket): only the
// whole message calls the window, also when it comes in pieces.
TEST(InstanceInProcessTest, OnlyTheWholeMessageOnTheSocketCallsTheWindow) {
  App();
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  TOnlyOpenOnce first;
  first.UniqueString = "InProcessGuard";
  ASSERT_TRUE(first.Loaded());
  // Only this user may reach the socket.
  EXPECT_EQ(QFileInfo(first.SocketPath()).permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                           QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  struct Case {
    const char* what;
    std::vector<QByteArray> parts;
    bool activates;
  };
  const std::vector<Case> cases = {
      {"other talk", {QByteArray(4096, 'x')}, false},
      {"a beginning only", {"activ"}, false},
      {"the message", {"activate\n"}, true},
      {"the message in pieces", {"act", "ivate", "\n"}, true},
      {"the message, then more", {"activate\nactivate\n"}, true},
  };
  for (const Case& c : cases) {
    QSignalSpy activated(&first, &TOnlyOpenOnce::Activate);
    QLocalSocket caller;
    caller.connectToServer(first.SocketPath());
    ASSERT_TRUE(caller.waitForConnected(kWaitMs)) << c.what;
    for (const QByteArray& part : c.parts) {
      caller.write(part);
      caller.waitForBytesWritten(kWaitMs);
      QTest::qWait(20);
    }
    if (c.activates) {
      EXPECT_TRUE(activated.count() > 0 || activated.wait(kWaitMs)) << c.what;
    } else {
      EXPECT_FALSE(activated.wait(300)) << c.what;
    }
    EXPECT_LE(activated.count(), 1) << c.what;
  }
}

}  // namespace
}  // namespace versana
