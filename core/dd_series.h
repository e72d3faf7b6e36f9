// The short series shared by the double-double elementary functions
// (dd_functions.h). Internal to interp_core.
#pragma once

#include "double_double.h"

namespace interp::double_double {

// expm1(r) for |r| <= 0.36, relatively within 2^-101: the Taylor series of
// expm1(r / 512) to its tenth power (the rest below 2^-120 of it), squared
// back nine times as expm1(2q) = expm1(q) (expm1(q) + 2), each step adding a
// few 2^-106 to the relative error of the small value.
inline dd expm1_reduced(dd r) {
  const dd q = scale(r, -9);
  dd p = add({1.0, 0.0}, div(q, {10.0, 0.0}));
  for (int j = 9; j >= 2; --j)
    p = add({1.0, 0.0}, mul(div(q, {static_cast<double>(j), 0.0}), p));
  dd s = mul(q, p);
  for (int i = 0; i < 9; ++i)
    s = mul(s, add(s, {2.0, 0.0}));
  return s;
}

// sin(r) and cos(r) for |r| <= 0.8 by their series, r (1 - r^2/(2*3) (1 -
// ...)) to r^29/29! and 1 - r^2/(1*2) (1 - ...) to r^30/30!: the rest is
// below 2^-110 of the value.
inline dd sin_series(dd r) {
  const dd r2 = mul(r, r);
  dd q{1.0, 0.0};
  for (int j = 14; j >= 1; --j)
    q = add({1.0, 0.0}, neg(mul(div(r2, {(2.0 * j) * (2.0 * j + 1.0), 0.0}), q)));
  return mul(r, q);
}

inline dd cos_series(dd r) {
  const dd r2 = mul(r, r);
  dd q{1.0, 0.0};
  for (int j = 15; j >= 1; --j)
    q = add({1.0, 0.0}, neg(mul(div(r2, {(2.0 * j - 1.0) * (2.0 * j), 0.0}), q)));
  return q;
}

}  // namespace interp::double_double
