// Output of module text as UTF-8 through one buffer: every byte's UTF-8 form
// is worked out once, from the code page's byte-to-Unicode function, so a
// long listing is converted by table lookups and written in large blocks.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace versana::cli {

class Utf8Writer {
 public:
  // `toUnicode` gives the code point of each of the 256 byte values of the
  // module's text. Nothing reaches `out` before Flush or a full buffer.
  Utf8Writer(std::ostream& out, const std::function<char32_t(unsigned char)>& toUnicode);
  ~Utf8Writer() { Flush(); }
  Utf8Writer(const Utf8Writer&) = delete;
  Utf8Writer& operator=(const Utf8Writer&) = delete;

  // Module text, converted.
  void Text(const char* text, std::size_t size);
  void Text(const std::string& text) { Text(text.data(), text.size()); }
  // ASCII characters and numbers, written as they are.
  void Char(char c);
  void Number(int value);

  // Writes what the buffer holds to the stream.
  void Flush();

 private:
  // Room for at least `bytes` more, flushing when needed.
  void Reserve(std::size_t bytes);

  std::ostream& out_;
  // Each byte's UTF-8 form, padded to four bytes, and its length.
  std::array<std::array<char, 4>, 256> forms_{};
  std::array<unsigned char, 256> lengths_{};
  // Every byte below 0x80 stands for itself, so ASCII runs need no lookup.
  bool asciiSame_ = true;
  std::unique_ptr<char[]> buffer_;  // not zero-filled: only what is written is touched
  std::size_t used_ = 0;
};

}  // namespace versana::cli
