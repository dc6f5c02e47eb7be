// The folder the single-instance guard keeps its lock and socket in. It must
// be one that only this user can write: in a folder others can write, another
// local user could make the lock first and keep every start of this user's
// reader from showing a window.
#pragma once

#include <QByteArray>

namespace versana {

// True when `path` (file-system bytes) is a folder itself, not a link to
// one, owned by this process's user, that no one else may enter, read or
// write.
bool IsPrivateFolder(const QByteArray& path);

// `path`, made when missing with mode 0700 (its missing parents too, also
// 0700), when it then is a private folder; empty otherwise. An existing
// folder is used as it is found, never made private by force: a folder of
// another user's making is refused.
QByteArray MadePrivateFolder(const QByteArray& path);

// Where the guard of this user keeps its files, in this order: the user's
// runtime folder ($XDG_RUNTIME_DIR) when it is private, else a folder of
// its own in the user's cache folder ($XDG_CACHE_HOME, or ~/.cache), named
// after this machine since a home folder may be shared between machines.
// Empty when neither can be used; `why` then says why in a line for the
// user (UTF-8).
QByteArray GuardFolder(QByteArray* why = nullptr);

}  // namespace versana
