// Character-level pieces of number reading, shared by the file reader and the
// single-number reader. Internal to interp_core.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace interp::scan {

// Character classes by table: the hot loops test one byte per character.
// White space is the C locale's six characters; nothing locale-dependent is
// consulted.
enum : unsigned char { space = 1, digit = 2, begins = 4 };

inline constexpr auto classes = [] {
  std::array<unsigned char, 256> table{};
  for (const char* c = " \n\t\r\v\f"; *c != '\0'; ++c)
    table[static_cast<unsigned char>(*c)] = space;
  for (const char* c = "0123456789"; *c != '\0'; ++c)
    table[static_cast<unsigned char>(*c)] = digit | begins;
  for (const char* c = "+-."; *c != '\0'; ++c)
    table[static_cast<unsigned char>(*c)] = begins;
  return table;
}();

inline bool is_space(char c) {
  return (classes[static_cast<unsigned char>(c)] & space) != 0;
}
inline bool is_digit(char c) {
  return (classes[static_cast<unsigned char>(c)] & digit) != 0;
}
inline bool can_begin(char c) {
  return (classes[static_cast<unsigned char>(c)] & begins) != 0;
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

// Scans a whole number that starts at p and ends before `end`, the same way as
// feeding advance() one character at a time, in one tight pass. Returns where
// the number stops and sets keep_end to the end of the text that forms it; or
// returns nullptr, having decided nothing, when the number may go on past
// `end` or holds no digit (both left to advance()).
inline const char* whole_number(const char* p, const char* end, const char*& keep_end) {
  if (*p == '+' || *p == '-')
    ++p;
  const char* const mantissa = p;
  while (p != end && is_digit(*p))
    ++p;
  bool digit = p != mantissa;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    while (p != end && is_digit(*p))
      ++p;
    digit = digit || p != fraction;
  }
  if (!digit)
    return nullptr;
  keep_end = p;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '+' || *p == '-'))
      ++p;
    const char* const exponent = p;
    while (p != end && is_digit(*p))
      ++p;
    if (p != exponent)
      keep_end = p;
  }
  return p == end ? nullptr : p;
}

enum class conversion { ok, too_large };

// Converts the text of a complete number (as delimited by number_state::keep)
// to T, rounding to nearest. Underflow gives a subnormal or a signed zero.
template <class T>
conversion convert(const char* first, const char* last, T& value);

extern template conversion convert<float>(const char*, const char*, float&);
extern template conversion convert<double>(const char*, const char*, double&);

// How many bytes of the text at a fault its excerpt shows at most.
inline constexpr std::size_t excerpt_max = 16;

// Printable rendering of up to excerpt_max bytes of [first, last), stopping at
// white space: bytes outside printable ASCII, the quote and the backslash as
// \xNN.
std::string excerpt(const char* first, const char* last);

}  // namespace interp::scan
