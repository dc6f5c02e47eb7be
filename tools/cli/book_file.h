// Book files read whole into one buffer that grows to the largest book and
// is reused: unlike a std::string it is never zero-filled before reading,
// so reading a book costs the copy from the page cache and nothing more.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace versana::cli {

class BookFile {
 public:
  // Reads the file at `path` whole, as the core's disk reader does. False
  // when it is not a readable regular file; Size() is then 0.
  bool Read(const std::string& path);

  const char* Data() const { return buffer_.get(); }
  std::size_t Size() const { return size_; }

 private:
  // Keeps the first size_ bytes.
  void Grow(std::size_t capacity);

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace versana::cli
