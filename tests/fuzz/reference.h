// A second, deliberately plain reader for number files, used as the fuzzers'
// oracle: it scans the whole text at once with index arithmetic and converts
// with the C library's strtof/strtod, sharing no code with interp_core.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "interp.h"

namespace reference {

inline bool space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool digit(char c) {
  return c >= '0' && c <= '9';
}
inline bool sign(char c) {
  return c == '+' || c == '-';
}

// One read starting at s[i] (white space already skipped): where the text
// that forms the number ends (keep == i: no number) and where the read stops.
struct token {
  std::size_t keep;
  std::size_t stop;
};

inline token scan(const std::string& s, std::size_t i) {
  const std::size_t n = s.size();
  const std::size_t start = i;
  if (i < n && sign(s[i]))
    ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (digit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  std::size_t keep = digits > 0 ? i : start;
  if (digits > 0 && i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && sign(s[i]))
      ++i;
    const std::size_t exponent = i;
    while (i < n && digit(s[i]))
      ++i;
    if (i > exponent)
      keep = i;
  }
  return {keep, i};
}

inline float to(const char* text, char** end, float) {
  return std::strtof(text, end);
}
inline double to(const char* text, char** end, double) {
  return std::strtod(text, end);
}

// Converts a number's text; false when it overflows.
template <class T>
bool convert(const std::string& text, T& value) {
  errno = 0;
  char* end = nullptr;
  value = to(text.c_str(), &end, T{});
  if (end != text.c_str() + text.size())
    std::abort();  // the scan and strtod disagree
  return !(errno == ERANGE && std::isinf(value));
}

template <class T>
struct outcome {
  interp::read_errc ec = interp::read_errc::ok;
  std::uint64_t line = 0, column = 0;
  std::vector<T> values;
};

template <class T>
outcome<T> read_all(const std::string& s) {
  outcome<T> out;
  std::size_t i = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::size_t line = 1, line_start = i;
  auto fail = [&](interp::read_errc ec, std::size_t at) {
    out.ec = ec;
    out.line = line;
    out.column = at - line_start + 1;
    out.values.clear();
    return out;
  };
  for (;;) {
    for (; i < s.size() && space(s[i]); ++i) {
      if (s[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    if (i == s.size())
      return out;
    if (!(digit(s[i]) || sign(s[i]) || s[i] == '.'))
      return fail(interp::read_errc::bad_char, i);
    const token t = scan(s, i);
    if (t.keep > i) {
      T value;
      if (!convert(s.substr(i, t.keep - i), value))
        return fail(interp::read_errc::out_of_range, i);
      out.values.push_back(value);
    }
    i = t.stop;
  }
}

}  // namespace reference
