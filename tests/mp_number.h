// An MPFR number of 320 bits that frees itself, and the error of a
// double-double against it: what the tests of the double-double functions,
// of the formulas and of the error's parts take their truth from (320 bits
// leave the sums over 60 nodes' terms exact far beyond double-double).
#pragma once

#include <mpfr.h>

#include <cmath>

#include "dd/double_double.h"

namespace interp_test {

inline constexpr mpfr_prec_t mp_bits = 320;

struct mp {
  mpfr_t v;
  mp() { mpfr_init2(v, mp_bits); }
  explicit mp(double x) : mp() { mpfr_set_d(v, x, MPFR_RNDN); }
  // hi + lo exactly.
  explicit mp(interp::double_double::dd a) : mp(a.hi) { mpfr_add_d(v, v, a.lo, MPFR_RNDN); }
  mp(const mp& o) : mp() { mpfr_set(v, o.v, MPFR_RNDN); }
  mp& operator=(const mp& o) {
    if (this != &o)
      mpfr_set(v, o.v, MPFR_RNDN);
    return *this;
  }
  ~mp() { mpfr_clear(v); }
  [[nodiscard]] double d() const { return mpfr_get_d(v, MPFR_RNDN); }
};

// |computed - truth| / |truth| in units of 2^-100 (|computed - truth| in
// those units where truth is 0).
inline double error_units(interp::double_double::dd computed, const mp& truth) {
  mp e(computed);
  mpfr_sub(e.v, e.v, truth.v, MPFR_RNDN);
  if (!mpfr_zero_p(truth.v))
    mpfr_div(e.v, e.v, truth.v, MPFR_RNDN);
  mpfr_mul_2si(e.v, e.v, 100, MPFR_RNDN);
  return std::fabs(e.d());
}

}  // namespace interp_test
