// Cutting one fuzzer input into the pieces a target needs: a few control
// bytes at the front, then text fields separated by the byte 0x1F (the
// ASCII unit separator, which no module or language file uses), the last
// field running to the end. Seeds are written in the same form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace versana::fuzz {

constexpr char kFieldSeparator = '\x1F';

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : data_(reinterpret_cast<const char*>(data)), size_(size) {}

  // The next byte; 0 once the input is used up.
  std::uint8_t Byte() { return pos_ < size_ ? static_cast<std::uint8_t>(data_[pos_++]) : 0; }

  // The next byte as a number from `low` to `high` (requires low <= high).
  int Between(int low, int high) { return low + Byte() % (high - low + 1); }

  // Text up to the next separator (which is consumed), or to the end.
  std::string Field() {
    std::size_t end = pos_;
    while (end < size_ && data_[end] != kFieldSeparator) ++end;
    std::string field(data_ + pos_, end - pos_);
    pos_ = end < size_ ? end + 1 : end;
    return field;
  }

  // Every field left, as a command line's arguments; none when the input is
  // used up.
  std::vector<std::string> Fields() {
    std::vector<std::string> fields;
    while (pos_ < size_) fields.push_back(Field());
    return fields;
  }

  // Everything not consumed yet.
  std::string Rest() {
    std::string rest(data_ + pos_, size_ - pos_);
    pos_ = size_;
    return rest;
  }

 private:
  const char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Stops the run with a message libFuzzer records as a crash, so a broken
// invariant is kept as a finding like a sanitizer report.
[[noreturn]] void Fail(const char* what);

}  // namespace versana::fuzz
