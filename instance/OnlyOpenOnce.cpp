#include "OnlyOpenOnce.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "display_name.h"

namespace versana {
namespace {

// What a second start sends; anything else on the socket is ignored.
const QByteArray kActivateMessage = "activate\n";
constexpr int kSignalTimeoutMs = 1000;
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
  QLocalServer* server = nullptr;
};

namespace {

enum class LockResult { Held, HeldElsewhere, Unavailable };

// Opens and locks `path` without waiting; `fd` keeps the open file when the
// lock is held. The file itself stays: removing it while held would let
// two starts lock two different files.
LockResult LockFile(const QString& path, int& fd) {
  const QByteArray name = QFile::encodeName(path);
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
  if (state_->server) state_->server->close();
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

QString TOnlyOpenOnce::InstanceFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

QString TOnlyOpenOnce::SocketPath() const {
  return InstanceFolder() + "/" + InstanceName(UniqueString) + ".socket";
}

bool TOnlyOpenOnce::Loaded() {
  if (UniqueString.isEmpty()) UniqueString = QCoreApplication::applicationName();
  const QString base = InstanceFolder() + "/" + InstanceName(UniqueString);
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

void TOnlyOpenOnce::Listen(const QString& socket_path) {
  // A socket left by a crashed first instance would block listening.
  QLocalServer::removeServer(socket_path);
  state_->server = new QLocalServer(this);
  state_->server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(state_->server, &QLocalServer::newConnection, this, &TOnlyOpenOnce::AcceptConnections);
  // Without the socket this instance still runs; it just cannot be called
  // to the front.
  state_->server->listen(socket_path);
}

void TOnlyOpenOnce::AcceptConnections() {
  while (QLocalSocket* socket = state_->server->nextPendingConnection()) {
    const auto drop = [socket] {
      socket->abort();
      socket->deleteLater();
    };
    auto received = std::make_shared<QByteArray>();
    const auto check = [this, socket, received, drop] {
      received->append(socket->read(kActivateMessage.size() - received->size()));
      if (*received == kActivateMessage) {
        socket->disconnect(this);
        drop();
        emit Activate();
      } else if (!kActivateMessage.startsWith(*received)) {
        drop();
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, check);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that connects and says nothing is dropped.
    QTimer::singleShot(5000, socket, drop);
    // The message may have come with the connection.
    check();
  }
}

void TOnlyOpenOnce::SignalRunningInstance(const QString& socket_path) {
  // The signal is not waited for beyond a short time: when the first
  // instance does not answer, this one still ends.
  QLocalSocket socket;
  socket.connectToServer(socket_path);
  if (!socket.waitForConnected(kSignalTimeoutMs)) return;
  socket.write(kActivateMessage);
  socket.waitForBytesWritten(kSignalTimeoutMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kSignalTimeoutMs);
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
