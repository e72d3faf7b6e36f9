#include "read/scan.h"

#include <cmath>

#include <fast_float/fast_float.h>

namespace interp::scan {

template <class T>
conversion convert(const char* first, const char* last, T& value) {
  // fast_float has from_chars' contract (locale-free, correctly rounded to
  // nearest) on every target, the page's module included; it takes no plus
  // sign. A value too large rounds to an infinity, one too small to a
  // subnormal or a zero of its sign.
  const char* digits = *first == '+' ? first + 1 : first;
  fast_float::from_chars(digits, last, value, fast_float::chars_format::general);
  return std::isinf(value) ? conversion::too_large : conversion::ok;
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
