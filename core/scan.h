// Character-level pieces of number reading, shared by the file reader and the
// single-number reader. Internal to interp_core.
#pragma once

#include <cstddef>
#include <string>

namespace interp::scan {

// The C locale's white space; nothing locale-dependent is consulted.
inline bool is_space(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

inline bool can_begin(char c) {
  return is_digit(c) || c == '-' || c == '+' || c == '.';
}

// State of a number being scanned. The scan can be fed one character at a
// time and resumed across buffer boundaries.
struct number_state {
  enum class phase : unsigned char { sign, mantissa, exp_sign, exp_digits };
  phase ph = phase::sign;
  bool point = false;
  bool digit = false;      // a mantissa digit has been seen
  std::size_t length = 0;  // characters consumed so far
  std::size_t keep = 0;    // length of the prefix that forms the number
};

// Consumes c if it continues the number and returns true; otherwise consumes
// nothing and returns false. `keep` ends after the last digit (or a point that
// follows a digit), so a dangling exponent mark and its sign are left out.
inline bool advance(number_state& s, char c) {
  using phase = number_state::phase;
  switch (s.ph) {
    case phase::sign:
      s.ph = phase::mantissa;
      if (c == '+' || c == '-') {
        ++s.length;
        return true;
      }
      [[fallthrough]];
    case phase::mantissa:
      if (is_digit(c)) {
        s.digit = true;
        s.keep = ++s.length;
        return true;
      }
      if (c == '.' && !s.point) {
        s.point = true;
        ++s.length;
        if (s.digit)
          s.keep = s.length;
        return true;
      }
      if ((c == 'e' || c == 'E') && s.digit) {
        s.ph = phase::exp_sign;
        ++s.length;
        return true;
      }
      return false;
    case phase::exp_sign:
      s.ph = phase::exp_digits;
      if (c == '+' || c == '-') {
        ++s.length;
        return true;
      }
      [[fallthrough]];
    case phase::exp_digits:
      if (is_digit(c)) {
        s.keep = ++s.length;
        return true;
      }
      return false;
  }
  return false;
}

enum class conversion { ok, too_large };

// Converts the text of a complete number (as delimited by number_state::keep)
// to T, rounding to nearest. Underflow gives a subnormal or a signed zero.
template <class T>
conversion convert(const char* first, const char* last, T& value);

extern template conversion convert<float>(const char*, const char*, float&);
extern template conversion convert<double>(const char*, const char*, double&);

// Printable rendering of up to `max` bytes of [first, last), stopping at white
// space: bytes outside printable ASCII, the quote and the backslash as \xNN.
std::string excerpt(const char* first, const char* last, std::size_t max = 16);

}  // namespace interp::scan
