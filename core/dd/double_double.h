// Double-double arithmetic, and products kept with a binary exponent of their
// own, for the precise evaluations beside the float kernel (exact.h,
// error_parts.h, lebesgue.h); never on the kernel's path.
//
// A double-double is the unevaluated sum hi + lo, |lo| <= ulp(hi) / 2: about
// 106 bits. The algorithms are Dekker's and Knuth's, without fused
// multiply-add (the build keeps contraction off, and neither the baseline
// x86-64 nor WebAssembly has one), so every step is exact or rounded as the
// error analyses of those headers assume. Each operation costs a few to a few
// tens of double operations.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace interp::double_double {

struct dd {
  double hi;
  double lo;
};

// a + b exactly, for any a and b.
inline dd two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when |a| >= |b| or a is zero.
inline dd quick_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Veltkamp's split into two halves of 26 bits: exact below 2^996, and every
// value split here stays below 2^800.
inline dd split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a * b exactly (Dekker), while the error term stays a normal double.
inline dd two_prod(double a, double b) {
  const double p = a * b;
  const dd as = split(a);
  const dd bs = split(b);
  return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

inline dd mul(dd a, dd b) {
  dd p = two_prod(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quick_two_sum(p.hi, p.lo);
}

inline dd mul(dd a, double b) {
  dd p = two_prod(a.hi, b);
  p.lo += a.lo * b;
  return quick_two_sum(p.hi, p.lo);
}

// Error below about 2^-105 (|a| + |b|): relative to the operands, not to the
// sum, which is what the backward-stable bounds of the sums need.
inline dd add(dd a, dd b) {
  dd s = two_sum(a.hi, b.hi);
  s.lo += a.lo + b.lo;
  return quick_two_sum(s.hi, s.lo);
}

inline dd neg(dd a) {
  return {-a.hi, -a.lo};
}

inline dd abs(dd a) {
  return a.hi < 0.0 ? neg(a) : a;
}

// a / b: the quotient of the leading parts, corrected once by the remainder.
inline dd div(dd a, dd b) {
  const double q1 = a.hi / b.hi;
  const dd r = add(a, mul(b, -q1));
  return quick_two_sum(q1, r.hi / b.hi);
}

inline dd scale(dd a, std::int64_t k) {
  // Past +-4000 every double-double is zero or infinite either way.
  const int s = static_cast<int>(std::clamp<std::int64_t>(k, -4000, 4000));
  return {std::ldexp(a.hi, s), std::ldexp(a.lo, s)};
}

// A product kept as m * 2^e. |m.hi| is kept within [2^-300, 2^300] (or m is
// zero): a product of two such values, or of one and an ordinate over a
// difference, stays far inside double's range, so the exponent is only
// touched when a value leaves that band.
struct scaled {
  dd m;
  std::int64_t e;
};

inline constexpr double band_top = 0x1p300;
inline constexpr double band_bottom = 0x1p-300;

inline scaled normalized(dd m, std::int64_t e) {
  const double a = std::fabs(m.hi);
  if ((a >= band_bottom && a <= band_top) || a == 0.0)
    return {m, e};
  int k = 0;
  m.hi = std::frexp(m.hi, &k);
  m.lo = std::ldexp(m.lo, -k);
  return {m, e + k};
}

inline scaled times(scaled a, dd factor) {
  const scaled f = normalized(factor, 0);
  return normalized(mul(a.m, f.m), a.e + f.e);
}

// a + b at the larger exponent of the two. What the rescaling loses lies
// below 2^-1074 at that exponent, where every term of a point is above
// 2^-700: far below the 2^-100 of the terms' magnitudes that a sum may err.
inline scaled plus(scaled a, scaled b) {
  if (a.e == b.e)
    return {add(a.m, b.m), a.e};
  if (a.e < b.e)
    std::swap(a, b);
  return {add(a.m, scale(b.m, b.e - a.e)), a.e};
}

// The value as a double-double (zero or infinite beyond double's range).
inline dd to_dd(scaled v) {
  return scale(v.m, v.e);
}

inline double to_double(scaled v) {
  return std::ldexp(v.m.hi, static_cast<int>(std::clamp<std::int64_t>(v.e, -4000, 4000)));
}

}  // namespace interp::double_double
