// interp_form_bits: the other forms of the polynomial (core/forms/forma.h) as
// bits, the reference of the page's test of its forms
// (web/tests/forms.test.mjs).
//
//   interp_form_bits WEZLY PUNKTY [WEZLY PUNKTY ...]
//
// For each pair of files: the nodes read as interp_table reads them, and the
// points as the bits of doubles (16 hexadecimal digits each, separated by
// white space), each rounded to float as the page rounds them. Prints, for
// each case and each form (barycentryczna, newton, double, in that order),
// one line: the form's name, then each value widened to double as the 16
// hexadecimal digits of its bits, then each value's cause (form_cause.h) as
// a decimal code.
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bit_points.h"
#include "forms/forma.h"
#include "interp.h"
#include "programs/table.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: interp_form_bits WEZLY PUNKTY [WEZLY PUNKTY ...]\n");
    return 2;
  }
  for (int a = 1; a < argc; a += 2) {
    std::vector<interp::wezel> wezly;
    std::vector<float> punkty;
    if (interp::read_nodes(argv[a], wezly).ec != interp::read_errc::ok ||
        !read_bit_points(argv[a + 1], punkty)) {
      std::fprintf(stderr, "interp_form_bits: cannot read %s or %s\n", argv[a], argv[a + 1]);
      return 1;
    }
    const int n = static_cast<int>(wezly.size());
    std::vector<double> wartosci(punkty.size());
    std::vector<interp::przyczyna_formy> przyczyny(punkty.size());
    for (const interp::forma f :
         {interp::forma::barycentryczna, interp::forma::newton, interp::forma::podwojna}) {
      interp::wartosci_formy(f, wezly.data(), n, punkty.data(), wartosci.data(), punkty.size());
      interp::przyczyny_formy(wezly.data(), n, punkty.data(), wartosci.data(), przyczyny.data(),
                              punkty.size());
      std::printf("%s", interp::nazwa_formy(f));
      for (const double v : wartosci)
        std::printf(" %016" PRIx64, std::bit_cast<std::uint64_t>(v));
      for (const interp::przyczyna_formy c : przyczyny)
        std::printf(" %d", static_cast<int>(c));
      std::printf("\n");
    }
  }
  return 0;
}
