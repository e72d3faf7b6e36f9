// Numbers chosen by the fuzzer, printed as C prints them to round-trip
// (%.9g for float, %.17g for double) and joined by fuzzer-chosen runs of
// white space, must read back bit for bit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "interp.h"

namespace {

constexpr char white[] = {' ', '\t', '\n', '\v', '\f', '\r'};

template <class T>
void round_trip(const std::uint8_t* data, std::size_t size) {
  using bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  std::vector<T> written;
  std::string text;
  for (; size >= sizeof(bits) + 1; data += sizeof(bits) + 1, size -= sizeof(bits) + 1) {
    T value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
      continue;  // no spelling of these is a number
    char number[40];
    std::snprintf(number, sizeof number, sizeof(T) == 4 ? "%.9g" : "%.17g",
                  static_cast<double>(value));
    text += number;
    const std::uint8_t run = data[sizeof(bits)];
    for (int k = 0; k <= run % 4; ++k)
      text += white[(run >> (2 + k)) % 6];
    written.push_back(value);
  }
  std::FILE* in =
      text.empty() ? std::fopen("/dev/null", "rb") : fmemopen(text.data(), text.size(), "rb");
  std::vector<T> read;
  const auto r = interp::read_numbers(in, read);
  std::fclose(in);
  if (r.ec != interp::read_errc::ok || read.size() != written.size() ||
      (!read.empty() && std::memcmp(read.data(), written.data(), read.size() * sizeof(T)) != 0)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  if (data[0] % 2 == 0) {
    round_trip<float>(data + 1, size - 1);
  } else {
    round_trip<double>(data + 1, size - 1);
  }
  return 0;
}
