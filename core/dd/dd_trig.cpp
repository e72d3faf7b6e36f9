// sin, cos, tan and atan in double-double: see dd_functions.h for their
// accuracy and cost.
#include <cmath>
#include <cstdint>
#include <limits>

#include "dd/dd_functions.h"
#include "dd/dd_series.h"

namespace interp::double_double {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

constexpr dd pio2_dd{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double pio4 = 0x1.921fb54442d18p-1;

// pi/2 in five parts, the first four of at most 32 bits, so that k times each
// is exact for |k| < 2^21; 181 bits in all.
constexpr double pio2_1 = 0x1.921fb544p+0;
constexpr double pio2_2 = 0x1.0b4611a6p-34;
constexpr double pio2_3 = 0x1.3198a2ep-69;
constexpr double pio2_4 = 0x1.b839a252p-104;
constexpr double pio2_5 = 0x1.27044533e63a0p-142;

// a = k pi/2 + r, |r| <= pi/4 (a little more where k is large), for
// |a.hi| <= trig_limit. a.hi - k pio2_1 is exact (Sterbenz); each later
// part is subtracted once the sum has shrunk to the size of that part, so
// the roundings stay far below 2^-100 of r while |r| >= 2^-60.
struct reduced {
  dd r;
  int quadrant;  // k mod 4, in 0 .. 3
};

reduced reduce(dd a) {
  if (std::fabs(a.hi) <= pio4)
    return {a, 0};
  const double k = std::nearbyint(a.hi / pio2_dd.hi);
  dd r = two_sum(a.hi - k * pio2_1, -k * pio2_2);
  r = add(r, {a.lo, 0.0});
  r = add(r, {-k * pio2_3, 0.0});
  r = add(r, {-k * pio2_4, 0.0});
  r = add(r, {-k * pio2_5, 0.0});
  const auto q = static_cast<std::int64_t>(k) % 4;
  return {r, static_cast<int>(q < 0 ? q + 4 : q)};
}

bool outside(dd a) {
  return !(std::fabs(a.hi) <= trig_limit);
}

// atan(a) for |a| <= 1: z = atan(a.hi) in double, then one Newton step on
// sin z - a cos z = 0, which squares z's relative error of 2^-52.
dd atan_small(dd a) {
  const double z = std::atan(a.hi);
  const dd s = sin_series({z, 0.0});
  const dd c = cos_series({z, 0.0});
  const dd num = add(s, neg(mul(a, c)));
  const dd den = add(c, mul(a, s));
  return add({z, 0.0}, neg(div(num, den)));
}

}  // namespace

dd sin(dd a) {
  if (outside(a))
    return {nan, 0.0};
  const reduced x = reduce(a);
  switch (x.quadrant) {
    case 0:
      return sin_series(x.r);
    case 1:
      return cos_series(x.r);
    case 2:
      return neg(sin_series(x.r));
    default:
      return neg(cos_series(x.r));
  }
}

dd cos(dd a) {
  if (outside(a))
    return {nan, 0.0};
  const reduced x = reduce(a);
  switch (x.quadrant) {
    case 0:
      return cos_series(x.r);
    case 1:
      return neg(sin_series(x.r));
    case 2:
      return neg(cos_series(x.r));
    default:
      return sin_series(x.r);
  }
}

// The pole is met only where the reduced argument is exactly zero in an odd
// quadrant: the value is then an infinity.
dd tan(dd a) {
  if (outside(a))
    return {nan, 0.0};
  const reduced x = reduce(a);
  const dd s = sin_series(x.r);
  const dd c = cos_series(x.r);
  if (x.quadrant % 2 == 0)
    return div(s, c);
  if (s.hi == 0.0)
    return {-std::copysign(inf, s.hi), 0.0};
  return neg(div(c, s));
}

// Above 1 in magnitude: pi/2 - atan(1/|a|), at least pi/4, with the sign.
dd atan(dd a) {
  if (std::isnan(a.hi))
    return {nan, 0.0};
  if (std::fabs(a.hi) <= 1.0)
    return atan_small(a);
  const dd b = abs(a);
  const dd t = std::isinf(b.hi) ? pio2_dd : add(pio2_dd, neg(atan_small(div({1.0, 0.0}, b))));
  return a.hi < 0.0 ? neg(t) : t;
}

}  // namespace interp::double_double
