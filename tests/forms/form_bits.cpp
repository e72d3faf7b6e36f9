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
#include <vector>

#include "bit_points.h"
#include "forms/forma.h"
#include "interp.h"
#include "programs/table.h"

int main(int argc, char** argv) {
  return for_each_bit_table(
      "interp_form_bits", argc, argv,
      [](const std::vector<interp::wezel>& wezly, const std::vector<float>& punkty) {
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
      });
}
