// The reference of the module's node polynomial: for each case on standard
// input, a line "n x_1 ... x_n m p_1 ... p_m z" (abscissae as floats, points
// as doubles, each rounded to float as the module takes them), prints a line
// of log10 |omega(p_k)| for each point, then, with z 1, the largest log10
// |omega| on the smallest interval holding the nodes and the points (nan
// with z 0: its search costs about 240 n^2 products), each %.17g, computed
// in multiple precision (omega_mp.h).
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "interp.h"
#include "omega_mp.h"

int main() {
  int n = 0;
  while (std::cin >> n) {
    std::vector<interp::wezel> nodes(static_cast<std::size_t>(n));
    for (interp::wezel& w : nodes)
      if (!(std::cin >> w[0]))
        return 1;
    int m = 0;
    if (!(std::cin >> m) || m < 1)
      return 1;
    double a = 0.0;
    double b = 0.0;
    for (int k = 0; k < m; ++k) {
      double p = 0.0;
      if (!(std::cin >> p))
        return 1;
      p = static_cast<float>(p);
      a = k == 0 ? p : std::fmin(a, p);
      b = k == 0 ? p : std::fmax(b, p);
      std::printf("%.17g ", interp_test::omega_log10_mp(nodes, p));
    }
    for (const interp::wezel& w : nodes) {
      a = std::fmin(a, static_cast<double>(w[0]));
      b = std::fmax(b, static_cast<double>(w[0]));
    }
    int z = 0;
    if (!(std::cin >> z))
      return 1;
    std::printf("%.17g\n", z == 1 ? interp_test::largest_log10_mp(nodes, a, b) : NAN);
  }
  return 0;
}
