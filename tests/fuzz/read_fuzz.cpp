// Arbitrary bytes as a number file: interp_core must agree with the plain
// reference reader on every value (bit for bit) or on the fault and where it
// is, and a fault must point inside the input. The single-number reader must
// agree with the reference on the first number.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "interp.h"
#include "read/read_chunked.h"
#include "reference.h"

namespace {

void check(bool ok) {
  if (!ok)
    std::abort();
}

std::FILE* open_memory(std::string& text) {
  // fmemopen refuses a zero size; an empty stream is a stream at its end.
  return text.empty() ? std::fopen("/dev/null", "rb") : fmemopen(text.data(), text.size(), "rb");
}

bool inside(const std::string& text, std::uint64_t line, std::uint64_t column) {
  std::uint64_t current = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < text.size() && current < line; ++i) {
    if (text[i] == '\n') {
      ++current;
      line_start = i + 1;
    }
  }
  return current == line && column >= 1 && line_start + column - 1 < text.size();
}

template <class T>
void check_file(std::string text) {
  const auto expected = reference::read_all<T>(text);
  std::FILE* in = open_memory(text);
  std::vector<T> values;
  // Chunks of 1 to 17 bytes put numbers, line breaks and faults across chunk
  // boundaries all the time.
  const auto r = interp::read_numbers_chunked(in, values, SIZE_MAX, 1 + text.size() % 17);
  std::fclose(in);
  check(r.ec == expected.ec);
  if (r.ec == interp::read_errc::ok) {
    check(r.count == values.size());
    check(values.size() == expected.values.size());
    check(values.empty() ||
          std::memcmp(values.data(), expected.values.data(), values.size() * sizeof(T)) == 0);
  } else {
    check(r.line == expected.line && r.column == expected.column);
    check(inside(text, r.line,
                 r.column + (text.compare(0, 3, "\xEF\xBB\xBF") == 0 && r.line == 1 ? 3 : 0)));
    check(values.empty());
  }
}

void check_single(std::string text) {
  std::size_t i = 0;
  while (i < text.size() && reference::space(text[i]))
    ++i;
  std::FILE* in = open_memory(text);
  float x = 0.0f;
  const auto r = interp::read_number(in, x);
  const int next = std::getc(in);
  std::fclose(in);
  if (i == text.size()) {
    check(r.ec == interp::read_errc::no_number);
    return;
  }
  const char c = text[i];
  if (!(reference::digit(c) || reference::sign(c) || c == '.')) {
    check(r.ec == interp::read_errc::bad_char && next == static_cast<unsigned char>(c));
    return;
  }
  const auto t = reference::scan(text, i);
  check(next == (t.stop < text.size() ? static_cast<unsigned char>(text[t.stop]) : EOF));
  float value = 0.0f;
  if (t.keep == i) {
    check(r.ec == interp::read_errc::bad_char);
  } else if (!reference::convert(text.substr(i, t.keep - i), value)) {
    check(r.ec == interp::read_errc::out_of_range);
  } else {
    check(r.ec == interp::read_errc::ok &&
          std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(value));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_file<float>(text);
  check_file<double>(text);
  check_single(text);
  return 0;
}
