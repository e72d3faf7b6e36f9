// interp_kernel_bits: lagrange_wiele at every instruction-set level the
// processor has, as bits, the reference of the page's kernel test
// (web/tests/kernel.test.mjs).
//
//   interp_kernel_bits WEZLY PUNKTY [WEZLY PUNKTY ...]
//
// For each pair of files: the nodes read as interp_table reads them, and the
// points as the bits of doubles (16 hexadecimal digits each, separated by
// white space), each rounded to float as the page rounds them. Prints, for
// each case and each level, one line: the level's name, then each value
// widened to double, as the 16 hexadecimal digits of its bits.
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bit_points.h"
#include "direct/isa.h"
#include "interp.h"
#include "programs/table.h"

int main(int argc, char** argv) {
  return for_each_bit_table(
      "interp_kernel_bits", argc, argv,
      [](const std::vector<interp::wezel>& wezly, const std::vector<float>& punkty) {
        std::vector<float> wartosci(punkty.size());
        for (const interp::isa_level level : interp::isa_levels) {
          if (!interp::isa_supported(level))
            continue;
          interp::lagrange_wiele_at(level, wezly.data(), static_cast<int>(wezly.size()),
                                    punkty.data(), wartosci.data(), punkty.size());
          std::printf("%s", interp::isa_name(level));
          for (const float v : wartosci)
            std::printf(" %016" PRIx64, std::bit_cast<std::uint64_t>(static_cast<double>(v)));
          std::printf("\n");
        }
      });
}
