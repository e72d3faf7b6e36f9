// The node polynomial omega(x) = prod (x - x_i) in multiple precision
// (MPFR, 320 bits), the independent truth of omega.h's tests and of the
// module's export: the product and MPFR's own log10, and the largest on an
// interval by a ternary search in each gap (log |omega| is concave there)
// rather than Newton's method on the derivative.
#pragma once

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "interp.h"
#include "mp_number.h"

namespace interp_test {

// log10 |omega(x)|.
inline double omega_log10_mp(const std::vector<interp::wezel>& nodes, double x) {
  mp p(1.0);
  mp d;
  for (const interp::wezel& w : nodes) {
    mpfr_set_d(d.v, x, MPFR_RNDN);
    mpfr_sub_d(d.v, d.v, w[0], MPFR_RNDN);
    mpfr_mul(p.v, p.v, d.v, MPFR_RNDN);
  }
  mpfr_abs(p.v, p.v, MPFR_RNDN);
  mpfr_log10(p.v, p.v, MPFR_RNDN);
  return p.d();
}

// The largest log10 |omega| on [a, b], which holds the nodes: at the ends, or
// at the maximum in one of the gaps.
inline double largest_log10_mp(const std::vector<interp::wezel>& nodes, double a, double b) {
  std::vector<double> xs;
  xs.reserve(nodes.size());
  for (const interp::wezel& w : nodes)
    xs.push_back(w[0]);
  std::sort(xs.begin(), xs.end());
  double best = std::fmax(omega_log10_mp(nodes, a), omega_log10_mp(nodes, b));
  for (std::size_t i = 1; i < xs.size(); ++i) {
    double lo = xs[i - 1];
    double hi = xs[i];
    for (int k = 0; k < 120 && hi - lo > 0; ++k) {
      const double m1 = lo + (hi - lo) / 3;
      const double m2 = hi - (hi - lo) / 3;
      if (omega_log10_mp(nodes, m1) < omega_log10_mp(nodes, m2))
        lo = m1;
      else
        hi = m2;
    }
    best = std::fmax(best, omega_log10_mp(nodes, lo));
  }
  return best;
}

}  // namespace interp_test
