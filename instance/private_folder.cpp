/*
 * Picks the folder the single-instance guard uses and checks that only this user can reach it.
 * GuardFolder first tries $XDG_RUNTIME_DIR as it is, tested by IsPrivateFolder. Otherwise it
 * builds a per-machine path under the cache folder and hands it to MadePrivateFolder, which makes
 * the missing folders and then applies the same test. When both fail it returns empty and can fill
 * `why` with a line naming each cause.
 */
#include "private_folder.h"

#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace versana {
namespace {

QByteArray Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? QByteArray(value) : QByteArray();
}

// The host name reduced to what may stand in a file name.
QByteArray HostPart() {
  QByteArray host = QSysInfo::machineHostName().toUtf8();
  for (char& c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
    if (!plain) c = '_';
  }
  // An empty name becomes "host" and ".x" becomes "host.x"; the result is then cut to at most 64
  // bytes.
  if (host.isEmpty() || host.startsWith('.')) host.prepend("host");
  return host.left(64);
}

}  // namespace

bool IsPrivateFolder(const QByteArray& path) {
  struct stat info;
  if (path.isEmpty() || ::lstat(path.constData(), &info) != 0) return false;
  // lstat does not follow a link, so a link to a private folder fails S_ISDIR; the 077 mask allows
  // no group or other permission bits at all.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QByteArray MadePrivateFolder(const QByteArray& path) {
  if (path.isEmpty() || !path.startsWith('/')) return QByteArray();
  // Each missing folder on the way is made 0700; existing ones are left.
  for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? path : path.left(slash);
    struct stat info;
    // Example: "/a/b" tries "/a", then "/a/b". An existing part passes when stat, which follows
    // links, finds a folder there; only the last part is checked for owner and mode, by
    // IsPrivateFolder below.
    if (::mkdir(part.constData(), 0700) != 0 &&
        !(errno == EEXIST && ::stat(part.constData(), &info) == 0 && S_ISDIR(info.st_mode)))
      return QByteArray();
    if (slash < 0) break;
  }
  return IsPrivateFolder(path) ? path : QByteArray();
}

QByteArray GuardFolder(QByteArray* why) {
  const QByteArray runtime = Environment("XDG_RUNTIME_DIR");
  if (IsPrivateFolder(runtime)) return runtime;

  QByteArray cache = Environment("XDG_CACHE_HOME");
  if (!cache.startsWith('/')) {
    const QByteArray home = Environment("HOME");
    cache = home.startsWith('/') ? home + "/.cache" : QByteArray();
  }
  const QByteArray own = cache.isEmpty() ? QByteArray() : cache + "/versana-instance-" + HostPart();
  const QByteArray folder = MadePrivateFolder(own);
  if (!folder.isEmpty()) return folder;

  if (why) {
    *why = "no folder of this user's own for the single-instance lock (XDG_RUNTIME_DIR " +
           (runtime.isEmpty() ? QByteArray("is not set") : "'" + runtime + "' is not private") +
           (own.isEmpty() ? QByteArray(", no home folder") : ", '" + own + "' cannot be made private") +
           "); running without the guard, so a second start opens a second window";
  }
  return QByteArray();
}

}  // namespace versana
