// exp, log, sqrt, the hyperbolic functions and the power in double-double:
// see dd_functions.h for their accuracy and cost.
#include <cmath>
#include <limits>

#include "dd/dd_functions.h"
#include "dd/dd_series.h"

namespace interp::double_double {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// ln 2 in three parts, the first two of 42 bits, so that k times each is
// exact for |k| < 2^11 (every k of a finite exp), and 137 bits in all.
constexpr double ln2_1 = 0x1.62e42fefa3800p-1;
constexpr double ln2_2 = 0x1.ef35793c76000p-45;
constexpr double ln2_3 = 0x1.cc01f97b57a08p-87;

// exp(a) = m 2^k, m within [0.7, 1.5), for |a.hi| <= 746. a - k ln 2 is
// formed nearly exactly: a.hi - k ln2_1 is exact (Sterbenz: the two lie
// within a factor of 2), and what follows is smaller than ln 2 / 2 plus
// 2^-40, so its roundings are below 2^-105 of ln 2.
struct exp_split {
  dd m;
  int k;
};

exp_split exp_parts(dd a) {
  const double k = std::nearbyint(a.hi / ln2_dd.hi);
  dd r = two_sum(a.hi - k * ln2_1, a.lo);
  r = add(r, {-k * ln2_2, 0.0});
  r = add(r, two_prod(-k, ln2_3));
  return {add({1.0, 0.0}, expm1_reduced(r)), static_cast<int>(k)};
}

dd exp_scaled(dd a, int shift) {
  const exp_split e = exp_parts(a);
  return scale(e.m, static_cast<std::int64_t>(e.k) + shift);
}

dd with_sign(dd v, bool negative) {
  return negative ? neg(v) : v;
}

bool is_integer(dd b) {
  return std::floor(b.hi) == b.hi && std::floor(b.lo) == b.lo;
}

bool is_odd(dd b) {
  return (std::fmod(b.hi, 2.0) != 0.0) != (std::fmod(b.lo, 2.0) != 0.0);
}

}  // namespace

dd exp(dd a) {
  if (std::isnan(a.hi))
    return {nan, 0.0};
  if (a.hi > 709.8)
    return {inf, 0.0};
  if (a.hi < -745.2)
    return {0.0, 0.0};
  return exp_scaled(a, 0);
}

// log m for m = a 2^-e within [sqrt(1/2), sqrt(2)): y0 = log(m.hi) in double,
// then y0 + (m exp(-y0) - 1), with m exp(-y0) - 1 formed as
// (m - 1) + m expm1(-y0), whose terms are both of the size of log m: the
// step's error stays relative to log m, near m = 1 too.
dd log(dd a) {
  if (std::isnan(a.hi) || a.hi < 0.0)
    return {nan, 0.0};
  if (a.hi == 0.0)
    return {-inf, 0.0};
  if (std::isinf(a.hi))
    return a;
  int e = 0;
  std::frexp(a.hi, &e);
  if (std::ldexp(a.hi, -e) < 0x1.6a09e667f3bcdp-1)  // sqrt(1/2)
    --e;
  const dd m = scale(a, -e);
  // The low part enters y0 to first order: the step's quadratic error is
  // then 2^-106 of log m even where m.lo is a large share of m - 1.
  const double y0 = std::log(m.hi) + m.lo / m.hi;
  const dd step = add(add(m, {-1.0, 0.0}), mul(m, expm1_reduced({-y0, 0.0})));
  return add(mul(ln2_dd, static_cast<double>(e)), add({y0, 0.0}, step));
}

// Far from 1 the argument is scaled by an even power of 2, so that x * x
// neither overflows nor loses its low part as a subnormal.
dd sqrt(dd a) {
  if (std::isnan(a.hi) || a.hi < 0.0)
    return {nan, 0.0};
  if (a.hi == 0.0 || std::isinf(a.hi))
    return {a.hi, 0.0};
  if (a.hi > 0x1p900)
    return scale(sqrt(scale(a, -1000)), 500);
  if (a.hi < 0x1p-900)
    return scale(sqrt(scale(a, 1000)), -500);
  const double x = std::sqrt(a.hi);
  const dd r = add(a, neg(two_prod(x, x)));
  return quick_two_sum(x, r.hi / (2.0 * x));
}

dd sinh(dd a) {
  if (std::isnan(a.hi))
    return {nan, 0.0};
  const bool negative = a.hi < 0.0;
  const dd b = abs(a);
  if (b.hi < 1.0)
    return sinh_series(a);
  if (b.hi > 711.0)
    return with_sign({inf, 0.0}, negative);
  // Beyond 40 exp(-|a|) is below 2^-115 of exp(|a|).
  if (b.hi > 40.0)
    return with_sign(exp_scaled(b, -1), negative);
  const dd E = exp(b);
  return with_sign(scale(add(E, neg(div({1.0, 0.0}, E))), -1), negative);
}

dd cosh(dd a) {
  if (std::isnan(a.hi))
    return {nan, 0.0};
  const dd b = abs(a);
  if (b.hi > 711.0)
    return {inf, 0.0};
  if (b.hi > 40.0)
    return exp_scaled(b, -1);
  const dd E = exp(b);
  return scale(add(E, div({1.0, 0.0}, E)), -1);
}

// Below 1 sinh / cosh, from sinh's series; above, 1 - 2 / (exp(2|a|) + 1),
// where the subtracted part is below a quarter.
dd tanh(dd a) {
  if (std::isnan(a.hi))
    return {nan, 0.0};
  const bool negative = a.hi < 0.0;
  const dd b = abs(a);
  if (b.hi > 40.0)
    return with_sign({1.0, 0.0}, negative);
  if (b.hi < 1.0)
    return div(sinh_series(a), cosh(a));
  const dd E = exp(scale(b, 1));
  return with_sign(add({1.0, 0.0}, neg(div({2.0, 0.0}, add(E, {1.0, 0.0})))), negative);
}

// As C's pow where both are finite and a != 0: a^0 = 1, 1^b = 1, and a
// negative base only to an integer power.
dd pow(dd a, dd b) {
  if ((b.hi == 0.0 && b.lo == 0.0) || (a.hi == 1.0 && a.lo == 0.0))
    return {1.0, 0.0};
  if (!std::isfinite(a.hi) || !std::isfinite(b.hi) || a.hi == 0.0)
    return {std::pow(a.hi, b.hi), 0.0};
  if (a.hi > 0.0)
    return exp(mul(b, log(a)));
  if (!is_integer(b))
    return {nan, 0.0};
  const dd p = exp(mul(b, log(neg(a))));
  return is_odd(b) ? neg(p) : p;
}

}  // namespace interp::double_double
