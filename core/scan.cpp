#include "scan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace interp::scan {

namespace {

constexpr std::int64_t saturation = 1'000'000'000'000'000;

// from_chars reports both overflow and underflow to zero as out of range. The
// two lie over eighty decimal orders apart, so the decimal exponent of the
// leading digit tells them apart without any arithmetic on the value.
bool magnitude_above_one(const char* p, const char* last) {
  if (*p == '-' || *p == '+')
    ++p;
  std::int64_t integer_digits = 0;  // from the first non-zero one
  std::int64_t leading_fraction_zeros = 0;
  bool nonzero = false;
  for (; p != last && is_digit(*p); ++p) {
    nonzero = nonzero || *p != '0';
    if (nonzero && integer_digits < saturation)
      ++integer_digits;
  }
  if (p != last && *p == '.') {
    for (++p; p != last && is_digit(*p); ++p) {
      if (!nonzero && *p == '0' && leading_fraction_zeros < saturation)
        ++leading_fraction_zeros;
      nonzero = nonzero || *p != '0';
    }
  }
  std::int64_t exponent = 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+'))
      ++p;
    for (; p != last && is_digit(*p); ++p)
      exponent = std::min(saturation, exponent * 10 + (*p - '0'));
    if (negative)
      exponent = -exponent;
  }
  const std::int64_t magnitude = integer_digits > 0 ? integer_digits : -leading_fraction_zeros;
  return magnitude + exponent > 0;
}

}  // namespace

template <class T>
conversion convert(const char* first, const char* last, T& value) {
  // from_chars takes no plus sign; it is locale-free and rounds to nearest.
  const char* digits = *first == '+' ? first + 1 : first;
  const auto [ptr, ec] = std::from_chars(digits, last, value, std::chars_format::general);
  if (ec != std::errc::result_out_of_range)
    return conversion::ok;
  if (magnitude_above_one(first, last))
    return conversion::too_large;
  value = *first == '-' ? -T(0) : T(0);
  return conversion::ok;
}

template conversion convert<float>(const char*, const char*, float&);
template conversion convert<double>(const char*, const char*, double&);

std::string excerpt(const char* first, const char* last) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t n = 0; first != last && n < excerpt_max && !is_space(*first); ++first, ++n) {
    const auto byte = static_cast<unsigned char>(*first);
    if (byte > 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      text += "\\x";
      text += hex[byte >> 4];
      text += hex[byte & 0xf];
    }
  }
  return text;
}

}  // namespace interp::scan
