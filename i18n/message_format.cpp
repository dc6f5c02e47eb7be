// Filling the one placeholder of a message text. The text comes from a
// language file a user may edit, so it is parsed here and never reaches a
// printf-style function. The grammar and the two errors are the platform's:
// "%" [index ":"] ["-"] [width] ["." precision] type, with "*" taking width
// or precision from the argument list.
#include <string>

#include "Message.h"

namespace versana {
namespace {

// Keeps a hostile width or precision from asking for huge padding.
constexpr int kMaxPadding = 1023;

struct Argument {
  bool is_text;
  const std::string* text;
  int number;
};

class Formatter {
 public:
  Formatter(const std::string& format, const Argument& arg) : format_(format), arg_(arg) {}

  std::string Run() {
    std::string out;
    std::size_t i = 0;
    while (i < format_.size()) {
      const char c = format_[i];
      if (c != '%') {
        out += c;
        ++i;
      } else if (i + 1 < format_.size() && format_[i + 1] == '%') {
        out += '%';
        i += 2;
      } else {
        i = Placeholder(i + 1, out);
      }
    }
    return out;
  }

 private:
  [[noreturn]] void Invalid() const {
    throw FormatError("Format '" + format_ + "' invalid or incompatible with argument");
  }
  [[noreturn]] void Missing() const {
    throw FormatError("No argument for format '" + format_ + "'");
  }

  int Digits(std::size_t& i) const {
    int value = 0;
    while (i < format_.size() && format_[i] >= '0' && format_[i] <= '9') {
      if (value <= kMaxPadding) value = value * 10 + (format_[i] - '0');
      ++i;
    }
    return value > kMaxPadding ? kMaxPadding : value;
  }

  // A width or precision: digits, or "*" taking the next argument, which
  // must be an integer.
  int Count(std::size_t& i) {
    if (i < format_.size() && format_[i] == '*') {
      ++i;
      if (next_arg_ > 0) Missing();
      if (arg_.is_text) Invalid();
      ++next_arg_;
      return arg_.number < 0 ? 0 : (arg_.number > kMaxPadding ? kMaxPadding : arg_.number);
    }
    return Digits(i);
  }

  std::size_t Placeholder(std::size_t i, std::string& out) {
    const std::size_t index_start = i;
    const int index = Digits(i);
    if (i > index_start && i < format_.size() && format_[i] == ':') {
      next_arg_ = index;
      ++i;
    } else {
      i = index_start;
    }
    bool left = false;
    if (i < format_.size() && format_[i] == '-') {
      left = true;
      ++i;
    }
    const int width = Count(i);
    int precision = -1;
    if (i < format_.size() && format_[i] == '.') {
      ++i;
      precision = Count(i);
    }
    if (i >= format_.size()) Invalid();
    const char type = format_[i++];
    if (next_arg_ > 0) Missing();
    std::string piece;
    if (type == 's' || type == 'S') {
      if (!arg_.is_text) Invalid();
      piece = *arg_.text;
      if (precision >= 0 && piece.size() > static_cast<std::size_t>(precision)) piece.resize(precision);
    } else if (type == 'd' || type == 'D') {
      if (arg_.is_text) Invalid();
      const long long value = arg_.number;
      std::string digits = std::to_string(value < 0 ? -value : value);
      if (precision > 0 && digits.size() < static_cast<std::size_t>(precision)) {
        digits.insert(0, precision - digits.size(), '0');
      }
      piece = (value < 0 ? "-" : "") + digits;
    } else {
      Invalid();
    }
    ++next_arg_;
    if (piece.size() < static_cast<std::size_t>(width)) {
      const std::string pad(width - piece.size(), ' ');
      piece = left ? piece + pad : pad + piece;
    }
    out += piece;
    return i;
  }

  const std::string& format_;
  const Argument& arg_;
  int next_arg_ = 0;
};

}  // namespace

std::string FormatMessage(const std::string& format, const std::string& arg) {
  const Argument argument{true, &arg, 0};
  return Formatter(format, argument).Run();
}

std::string FormatMessage(const std::string& format, int arg) {
  const Argument argument{false, nullptr, arg};
  return Formatter(format, argument).Run();
}

namespace {

template <typename Arg>
std::string FormatOrAsIs(const std::string& format, const Arg& arg) {
  try {
    return FormatMessage(format, arg);
  } catch (const FormatError&) {
    return format;
  }
}

}  // namespace

std::string FormatMessageOrAsIs(const std::string& format, const std::string& arg) {
  return FormatOrAsIs(format, arg);
}

std::string FormatMessageOrAsIs(const std::string& format, int arg) {
  return FormatOrAsIs(format, arg);
}

}  // namespace versana
