#include "book_file.h"

#include <algorithm>
#include <cstring>

namespace versana::cli {
namespace {

constexpr std::size_t kFirstCapacity = 1024 * 1024;

}  // namespace

void BookFile::Grow(std::size_t capacity, std::size_t kept) {
  if (capacity <= capacity_) return;
  // Book files are up to a few hundred KiB: one buffer of this size serves
  // a whole module, and only the pages a read fills are ever touched.
  capacity = std::max(capacity, kFirstCapacity);
  std::unique_ptr<char[]> larger(new char[capacity]);
  if (kept > 0) std::memcpy(larger.get(), buffer_.get(), kept);
  buffer_ = std::move(larger);
  capacity_ = capacity;
}

ReadStatus BookFile::Read(const std::string& path) {
  return ReadRegularFile(
      path, kMaxBookFileSize,
      [this](std::size_t capacity, std::size_t kept) {
        Grow(capacity, kept);
        return buffer_.get();
      },
      size_);
}

}  // namespace versana::cli
