#include "book_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace versana::cli {
namespace {

constexpr std::size_t kFirstCapacity = 1024 * 1024;

}  // namespace

void BookFile::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Book files are up to a few hundred KiB: one buffer of this size serves
  // a whole module, and only the pages a read fills are ever touched.
  capacity = std::max(capacity, kFirstCapacity);
  std::unique_ptr<char[]> larger(new char[capacity]);
  if (size_ > 0) std::memcpy(larger.get(), buffer_.get(), size_);
  buffer_ = std::move(larger);
  capacity_ = capacity;
}

ReadStatus BookFile::Read(const std::string& path) {
  size_ = 0;
  // O_NONBLOCK keeps a FIFO named as a book from blocking the open; only
  // regular files are read.
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ReadStatus::Unreadable;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  if (static_cast<std::uint64_t>(info.st_size) > kMaxBookFileSize) {
    ::close(fd);
    return ReadStatus::TooLarge;
  }
  // One byte more than the file, so that its end is seen by the first read
  // that returns nothing; a file that grows meanwhile is still read whole.
  Grow(static_cast<std::size_t>(info.st_size) + 1);
  bool ok = true;
  for (;;) {
    if (size_ > kMaxBookFileSize) break;  // grew past the limit while being read
    if (size_ == capacity_) Grow(capacity_ * 2 + 4096);
    const ssize_t got = ::read(fd, buffer_.get() + size_, capacity_ - size_);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    size_ += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (!ok || size_ > kMaxBookFileSize) {
    size_ = 0;
    return ok ? ReadStatus::TooLarge : ReadStatus::Unreadable;
  }
  return ReadStatus::Ok;
}

}  // namespace versana::cli
