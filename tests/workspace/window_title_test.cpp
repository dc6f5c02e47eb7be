// The main window's title as the window system shows it (the _NET_WM_NAME
// property a window manager reads), on an X server of the test's own, with
// the shipped language files: exactly the language's ApplicationTitle after
// every start and every switch.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "qt1251.h"
#include "reader_fixture.h"
#include "settings_store.h"
#include "x_window_name.h"

namespace versana {
namespace {

// An Xvfb server on a display it picks itself; stopped with the object.
class PrivateXServer {
 public:
  PrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~PrivateXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // Empty when the server could not be started.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

std::unique_ptr<PrivateXServer> server;
std::unique_ptr<QApplication> application;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class WindowTitleTest : public ReaderTest {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<PrivateXServer>();
    if (server->Display().empty()) return;
    setenv("DISPLAY", server->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QStandardPaths::setTestModeEnabled(true);
    static int argc = 1;
    static char name[] = "window_title_test";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  }

  static void TearDownTestSuite() {
    application.reset();  // before its server goes
    server.reset();
  }

  void SetUp() override {
    if (!application) GTEST_SKIP() << "no X server (Xvfb) could be started";
    ReaderTest::SetUp();
    WriteDefaultModule();
    WriteFile(Folder() + "readme.txt", "help\r\n");
    for (const char* name : {"russian.lng", "english.lng"})
      WriteFile(Folder() + name, ReadBytes(std::string(VERSANA_TEST_PROGRAM_DIR) + "/" + name));
  }

  void TearDown() override {
    if (!application) return;
    ReaderTest::TearDown();
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  }

  // The title the window manager reads, once it has arrived (or what it
  // still is after two seconds).
  std::string ShownTitle(const std::string& expected) {
    QElapsedTimer timer;
    timer.start();
    std::string title;
    do {
      QCoreApplication::processEvents();
      title = WindowManagerName(form_->winId());
      if (title == expected) break;
      QTest::qWait(20);
    } while (timer.elapsed() < 2000);
    return title;
  }

  void Switch(const char* item) {
    for (QAction* action : form_->LangMenu->actions())
      if (action->text() == item) form_->LangMenuClick(action);
  }
};

TEST_F(WindowTitleTest, IsTheLanguagesTitleAfterEveryStartAndSwitch) {
  const std::string russian = "Версана";
  Start();
  EXPECT_EQ(ShownTitle(russian), russian) << "start in Russian";
  Switch("English");
  EXPECT_EQ(ShownTitle("Versana"), "Versana") << "switched to English";
  Switch("Russian");
  EXPECT_EQ(ShownTitle(russian), russian) << "switched back to Russian";
  form_->close();
  form_.reset();

  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  {
    TSettingsStore store(SettingsPath());
    ASSERT_TRUE(store.OpenForWriting());
    store.WriteString("LastLanguageFile", Folder() + "english.lng");
  }
  Start();
  EXPECT_EQ(ShownTitle("Versana"), "Versana") << "start in English";
  EXPECT_EQ(Utf(FromQt(form_->windowTitle())), "Versana");
}

}  // namespace
}  // namespace versana
