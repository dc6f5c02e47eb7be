#include "OnlyOpenOnce.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "display_name.h"
#include "private_folder.h"

namespace versana {
namespace {

// What a second start sends; anything else on the socket is ignored.
const QByteArray kActivateMessage = "activate\n";
constexpr int kSignalTimeoutMs = 1000;
// A peer that connects and does not finish the message is dropped then.
constexpr int kPeerTimeoutMs = 5000;
// Keeps the socket path within the system's limit for socket names.
constexpr int kMaxNameLength = 64;

// Only letters, digits, "-" and "_" reach a file name, so no name or display
// can point the lock or the socket elsewhere.
QString SafeNamePart(const QString& text) {
  QString safe;
  for (const QChar c : text) {
    const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
    safe += plain ? c : QLatin1Char('_');
  }
  return safe;
}

}  // namespace

struct TOnlyOpenOnce::State {
  // The open lock file, locked (flock) for the life of the process; the
  // system lets go of it however the process ends, so a crash leaves no
  // stale lock. -1 when not held.
  int lock = -1;
  // The listening socket (a plain local stream socket, so that the guard
  // needs no network library at start-up) and its path; -1 when not
  // listening.
  int server = -1;
  QByteArray serverPath;
  QSocketNotifier* serverNotifier = nullptr;
};

namespace {

// Fills `address` with `path`; false when the path does not fit.
bool LocalAddress(const QByteArray& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

// One caller on the socket: what it sent so far, until it has sent the whole
// message (then `done` runs), something else, or nothing in time.
class Peer : public QObject {
 public:
  Peer(int fd, QObject* parent, std::function<void()> done)
      : QObject(parent), fd_(fd), done_(std::move(done)) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    QTimer::singleShot(kPeerTimeoutMs, this, [this] { Drop(); });
    Read();
  }
  ~Peer() override {
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  void Read() {
    if (fd_ < 0) return;
    char buffer[16];
    for (;;) {
      const qsizetype wanted = kActivateMessage.size() - received_.size();
      const ssize_t got = ::recv(fd_, buffer, static_cast<std::size_t>(wanted), 0);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (got <= 0) return Drop();  // closed, or broken
      received_.append(buffer, got);
      if (received_ == kActivateMessage) {
        const std::function<void()> done = done_;
        Drop();
        done();
        return;
      }
      if (!kActivateMessage.startsWith(received_)) return Drop();
    }
  }

  void Drop() {
    if (fd_ < 0) return;
    // The notifier lets go of the descriptor before it is closed.
    notifier_->setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    deleteLater();
  }

  int fd_;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> done_;
  QByteArray received_;
};

}  // namespace

namespace {

enum class LockResult { Held, HeldElsewhere, Unavailable };

// Opens and locks `path` without waiting; `fd` keeps the open file when the
// lock is held. The file itself stays: removing it while held would let
// two starts lock two different files.
LockResult LockFile(const QByteArray& name, int& fd) {
  fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return LockResult::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockResult::Held;
  const bool busy = errno == EWOULDBLOCK;
  ::close(fd);
  fd = -1;
  return busy ? LockResult::HeldElsewhere : LockResult::Unavailable;
}

}  // namespace

TOnlyOpenOnce::TOnlyOpenOnce(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {}

TOnlyOpenOnce::~TOnlyOpenOnce() {
  // The socket goes before the lock, so that the next start that wins the
  // lock finds no socket of ours.
  if (state_->server >= 0) {
    delete state_->serverNotifier;
    ::close(state_->server);
    ::unlink(state_->serverPath.constData());
  }
  if (state_->lock >= 0) ::close(state_->lock);
}

QString TOnlyOpenOnce::InstanceName(const QString& unique_string) {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  // One X server under two spellings (":0" and ":0.0") is one display.
  const QString display = NormalizedX11Display(qEnvironmentVariable("DISPLAY"));
  const QString name = SafeNamePart(unique_string) + "-" + SafeNamePart(wayland) + "-" + SafeNamePart(display);
  if (name.size() <= kMaxNameLength) return name;
  const QByteArray raw = (unique_string + QChar(0) + wayland + QChar(0) + display).toUtf8();
  return SafeNamePart(unique_string.left(24)) + "-" +
         QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex().left(32));
}

QString TOnlyOpenOnce::InstanceFolder() { return QFile::decodeName(GuardFolder()); }

QString TOnlyOpenOnce::SocketPath() const {
  const QByteArray folder = GuardFolder();
  if (folder.isEmpty()) return QString();
  return QFile::decodeName(folder + "/" + InstanceName(UniqueString).toLatin1() + ".socket");
}

bool TOnlyOpenOnce::Loaded() {
  if (UniqueString.isEmpty()) UniqueString = QCoreApplication::applicationName();
  QByteArray why;
  const QByteArray folder = GuardFolder(&why);
  if (folder.isEmpty()) {
    // Never a folder others can write: without one, no guard at all.
    std::fprintf(stderr, "%s: %s\n", QFile::encodeName(QCoreApplication::applicationName()).constData(),
                 why.constData());
    return true;
  }
  const QByteArray base = folder + "/" + InstanceName(UniqueString).toLatin1();
  switch (LockFile(base + ".lock", state_->lock)) {
    case LockResult::Held:
      Listen(base + ".socket");
      return true;
    case LockResult::Unavailable:
      // The lock cannot be made at all: run as the only instance.
      return true;
    case LockResult::HeldElsewhere:
      break;
  }
  SignalRunningInstance(base + ".socket");
  return false;
}

void TOnlyOpenOnce::Listen(const QByteArray& socket_path) {
  // Without the socket this instance still runs; it just cannot be called
  // to the front.
  sockaddr_un address;
  if (!LocalAddress(socket_path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // A socket left by a crashed first instance would block listening; the
  // lock held says no other instance uses it.
  ::unlink(address.sun_path);
  // Only this user may call: the socket is made unreachable for others
  // before it exists, not after.
  const mode_t oldMask = ::umask(0077);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::umask(oldMask);
  if (!bound || ::listen(fd, 16) != 0) {
    ::close(fd);
    return;
  }
  state_->server = fd;
  state_->serverPath = address.sun_path;
  state_->serverNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(state_->serverNotifier, &QSocketNotifier::activated, this, &TOnlyOpenOnce::AcceptConnections);
}

void TOnlyOpenOnce::AcceptConnections() {
  for (;;) {
    const int peer = ::accept4(state_->server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or out of descriptors: tried again on the next call)
    }
    new Peer(peer, this, [this] { emit Activate(); });
  }
}

void TOnlyOpenOnce::SignalRunningInstance(const QByteArray& socket_path) {
  // The signal is not waited for beyond a short time: when the first
  // instance does not answer, this one still ends.
  sockaddr_un address;
  if (!LocalAddress(socket_path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  timeval timeout{kSignalTimeoutMs / 1000, (kSignalTimeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const char* data = kActivateMessage.constData();
    std::size_t left = static_cast<std::size_t>(kActivateMessage.size());
    while (left > 0) {
      const ssize_t sent = ::send(fd, data, left, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) break;
      data += sent;
      left -= static_cast<std::size_t>(sent);
    }
  }
  ::close(fd);
}

void TOnlyOpenOnce::BringToFront(QWidget* window) const {
  if (!window) return;
  // Only the minimized state goes: a window that was maximized or full
  // screen before it was minimized comes back so.
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  if (IsAppVisible) {
    window->show();
    window->raise();
    window->activateWindow();
  }
}

}  // namespace versana
