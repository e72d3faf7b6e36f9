// The points file of the page's bit-for-bit tests (web/tests/kernel.test.mjs,
// forms.test.mjs): the bits of doubles, 16 hexadecimal digits each,
// separated by white space.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "interp.h"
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

// The run of a bit-for-bit reference: for each pair of arguments WEZLY
// PUNKTY, the node file as the programs read it and the points file above,
// handed to `print`. A usage line (status 2) without pairs, a message
// (status 1) for a pair that cannot be read.
template <class Print>
int for_each_bit_table(const char* program, int argc, char** argv, Print print) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s WEZLY PUNKTY [WEZLY PUNKTY ...]\n", program);
    return 2;
  }
  for (int a = 1; a < argc; a += 2) {
    std::vector<interp::wezel> wezly;
    std::vector<float> punkty;
    if (interp::read_nodes(argv[a], wezly).ec != interp::read_errc::ok ||
        !read_bit_points(argv[a + 1], punkty)) {
      std::fprintf(stderr, "%s: cannot read %s or %s\n", program, argv[a], argv[a + 1]);
      return 1;
    }
    print(wezly, punkty);
  }
  return 0;
}
