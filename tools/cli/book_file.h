// Book files read whole into one buffer that grows to the largest book and
// is reused: unlike a std::string it is never zero-filled before reading,
// so reading a book costs the copy from the page cache and nothing more.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "text_file.h"

namespace versana::cli {

class BookFile {
 public:
  // Reads the file at `path` whole, as the core's disk reader does, when it
  // holds at most kMaxBookFileSize bytes. Size() is 0 unless Ok.
  ReadStatus Read(const std::string& path);

  const char* Data() const { return buffer_.get(); }
  std::size_t Size() const { return size_; }

 private:
  // Keeps the first `kept` bytes.
  void Grow(std::size_t capacity, std::size_t kept);

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace versana::cli
