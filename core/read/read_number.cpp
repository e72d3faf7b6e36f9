// The one-number reader for standard input: byte by byte, so that it reads
// no further than the character that ends the number.
#include <cstdint>
#include <cstdio>
#include <string>

#include "interp.h"
#include "read/read_fault.h"
#include "read/scan.h"

namespace interp {

namespace {

read_result scan_one_number(std::FILE* in, float& x) {
  position at;
  std::uint64_t offset = 0;
  int c = 0;
  while ((c = std::getc(in)) != EOF && scan::is_space(static_cast<char>(c))) {
    ++offset;
    if (c == '\n') {
      ++at.line;
      at.line_start = offset;
    }
  }
  if (c == EOF)
    return std::ferror(in) ? system_failure(read_errc::read_failed) : failure(read_errc::no_number);
  scan::number_state number;
  std::string text;
  while (c != EOF && scan::advance(number, static_cast<char>(c))) {
    text += static_cast<char>(c);
    c = std::getc(in);
  }
  if (c != EOF) {
    if (text.empty())
      text += static_cast<char>(c);  // the character that cannot begin a number
    std::ungetc(c, in);
  } else if (std::ferror(in)) {
    return system_failure(read_errc::read_failed);
  }
  if (number.keep == 0) {
    read_result r = fault_at(read_errc::bad_char, at, offset);
    r.excerpt = scan::excerpt(text.data(), text.data() + text.size());
    return r;
  }
  if (scan::convert(text.data(), text.data() + number.keep, x) == scan::conversion::too_large)
    return fault_at(read_errc::out_of_range, at, offset);
  read_result r;
  r.count = 1;
  return r;
}

}  // namespace

read_result read_number(std::FILE* in, float& x) {
  // A number longer than memory is no_memory too.
  return or_no_memory([&] { return scan_one_number(in, x); });
}

}  // namespace interp
