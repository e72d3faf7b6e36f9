#include "function/builtin.h"

#include <cmath>
#include <cstdint>

namespace interp {

namespace {

using namespace double_double;

// ln 2 as a double-double, to 2^-107.
constexpr dd ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// exp(t) for -700 <= t <= 0. t = k ln 2 + r with |r| <= ln 2 / 2; then
// expm1(r / 512) by its Taylor series to r^10 (the rest below 2^-120 of it),
// squared back nine times as expm1(2a) = expm1(a) (expm1(a) + 2), which keeps
// the small value's relative error from growing beyond a few 2^-106 per step.
// The error of r is 2^-105 |t| from t itself and |k| 2^-108 from ln 2's last
// part: relatively 2^-101 for |t| <= 5 (|x| <= 50), 2^-96 at t = -700, where
// exp(t) is 2^-1010 and no longer matters beside 1.
dd exp_dd(dd t) {
  const double k = std::nearbyint(t.hi / ln2.hi);
  const dd r = scale(add(t, mul(ln2, -k)), -9);
  dd q = add({1.0, 0.0}, div(r, {10.0, 0.0}));
  for (int j = 9; j >= 2; --j)
    q = add({1.0, 0.0}, mul(div(r, {static_cast<double>(j), 0.0}), q));
  dd s = mul(r, q);
  for (int i = 0; i < 9; ++i)
    s = mul(s, add(s, {2.0, 0.0}));
  return scale(add({1.0, 0.0}, s), static_cast<std::int64_t>(k));
}

}  // namespace

double funkcja(double p) {
  return 2.0 * std::exp((-p * p) / 489.0) - 1.0;
}

double_double::dd funkcja_dd(double x) {
  if (std::isnan(x))
    return {x, 0.0};
  // Beyond 585 the square may overflow, and 2 exp(t) is below 2^-1000.
  if (std::fabs(x) > 585.0)
    return {-1.0, 0.0};
  const dd t = div(neg(two_prod(x, x)), {489.0, 0.0});
  if (t.hi < -700.0)
    return {-1.0, 0.0};
  return add(scale(exp_dd(t), 1), {-1.0, 0.0});
}

double funkcja_dokladna(double x) {
  return funkcja_dd(x).hi;
}

}  // namespace interp
