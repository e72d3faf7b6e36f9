// The points file of the page's bit-for-bit tests (web/tests/kernel.test.mjs,
// forms.test.mjs): the bits of doubles, 16 hexadecimal digits each,
// separated by white space.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "programs/table.h"

// The points of the file at path, each rounded to float as the page rounds
// them; false when the file cannot be read or holds anything else.
inline bool read_bit_points(const char* path, std::vector<float>& punkty) {
  std::ifstream in(path);
  std::string slowo;
  while (in >> slowo) {
    char* koniec = nullptr;
    const std::uint64_t bits = std::strtoull(slowo.c_str(), &koniec, 16);
    if (*koniec != '\0')
      return false;
    punkty.push_back(interp::to_float(std::bit_cast<double>(bits)));
  }
  return in.eof();
}
