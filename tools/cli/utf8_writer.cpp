/*
 * The constructor builds a 256-entry table holding each byte's UTF-8 form, taken from the code
 * page's function; Text then converts module bytes by lookup into one 64 KiB buffer, while Char
 * and Number put ASCII in as it is. Each writer calls Reserve first, which flushes to the stream
 * when too little room is left. Flush empties the buffer, and the destructor calls it.
 */
#include "utf8_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace versana::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// The UTF-8 form of a code point; one that is not a Unicode scalar value
// becomes U+FFFD.
std::size_t EncodeUtf8(char32_t code, char* out) {
  // Surrogates and values past U+10FFFF become U+FFFD, three bytes long.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

}  // namespace

Utf8Writer::Utf8Writer(std::ostream& out, const std::function<char32_t(unsigned char)>& toUnicode)
    : out_(out), buffer_(new char[kBufferSize]) {
  for (int b = 0; b < 256; ++b) {
    lengths_[b] = static_cast<unsigned char>(
        EncodeUtf8(toUnicode(static_cast<unsigned char>(b)), forms_[b].data()));
    // asciiSame_ stays true only when each byte below 0x80 maps to that same single byte; a page
    // that remaps any of them turns off the eight-byte copy.
    asciiSame_ = asciiSame_ && (b >= 0x80 || (lengths_[b] == 1 && forms_[b][0] == b));
  }
}

void Utf8Writer::Reserve(std::size_t bytes) {
  if (kBufferSize - used_ < bytes) Flush();
}

void Utf8Writer::Text(const char* text, std::size_t size) {
  while (size > 0) {
    // Every byte takes at most four; a text longer than the buffer goes in
    // pieces.
    Reserve(std::min(size, kBufferSize / 4) * 4);
    // The piece is cut so that four bytes for each byte always fit in the room left.
    const std::size_t piece = std::min(size, (kBufferSize - used_) / 4);
    char* to = buffer_.get() + used_;
    for (std::size_t i = 0; i < piece;) {
      // Runs of ASCII, most of a Latin text, are copied eight bytes at once.
      std::uint64_t eight;
      if (asciiSame_ && piece - i >= 8) {
        std::memcpy(&eight, text + i, 8);
        // With all eight high bits clear, the eight bytes are ASCII and are copied unchanged.
        if ((eight & 0x8080808080808080ULL) == 0) {
          std::memcpy(to, text + i, 8);
          to += 8;
          i += 8;
          continue;
        }
      }
      const auto b = static_cast<unsigned char>(text[i++]);
      // All four padded bytes are copied, but `to` moves on only by the form's length; reserving
      // four bytes per byte keeps even the last copy inside the buffer.
      std::memcpy(to, forms_[b].data(), 4);
      to += lengths_[b];
    }
    used_ = static_cast<std::size_t>(to - buffer_.get());
    text += piece;
    size -= piece;
  }
}

void Utf8Writer::Char(char c) {
  Reserve(1);
  buffer_[used_++] = c;
}

void Utf8Writer::Number(int value) {
  // Sixteen bytes hold any int, sign included.
  Reserve(16);
  char* at = buffer_.get() + used_;
  used_ += static_cast<std::size_t>(std::to_chars(at, at + 16, value).ptr - at);
}

void Utf8Writer::Flush() {
  if (used_ == 0) return;
  out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

}  // namespace versana::cli
