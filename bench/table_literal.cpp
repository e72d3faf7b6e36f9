// interp_table with the two loops of the direct form as written, one call per
// row: the baseline that the whole interp_table run is timed against. It
// prints the same bytes.
#include <cmath>
#include <cstdio>
#include <vector>

#include "interp.h"
#include "lagrange_literal.h"

int main() {
  std::vector<interp::wezel> wezly;
  std::vector<double> ppodzialu;
  if (interp::read_nodes("wezly.txt", wezly).ec != interp::read_errc::ok ||
      interp::read_numbers("ppodzialu.txt", ppodzialu).ec != interp::read_errc::ok ||
      ppodzialu.size() != 52)
    return 1;
  for (const double p : ppodzialu) {
    const double fx = 2.0 * std::exp((-p * p) / 489.0) - 1.0;
    const float wartosc =
        literal::lagrange(wezly.data(), static_cast<float>(p), static_cast<int>(wezly.size()));
    std::printf("%g %g %g \n", p, static_cast<double>(wartosc), fx);
    std::fflush(stdout);
  }
  return 0;
}
