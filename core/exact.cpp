#include "exact.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace interp {

namespace {

// Double-double: the unevaluated sum hi + lo, |lo| <= ulp(hi) / 2. The
// algorithms are Dekker's and Knuth's, without fused multiply-add (the build
// keeps contraction off, and neither the baseline x86-64 nor WebAssembly has
// one), so every step is exact or rounded as the error analysis assumes.
struct dd {
  double hi;
  double lo;
};

// a + b exactly, for any a and b.
dd two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when |a| >= |b| or a is zero.
dd quick_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Veltkamp's split into two halves of 26 bits: exact below 2^996, and every
// value split here stays below 2^800.
dd split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a * b exactly (Dekker), while the error term stays a normal double.
dd two_prod(double a, double b) {
  const double p = a * b;
  const dd as = split(a);
  const dd bs = split(b);
  return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

dd mul(dd a, dd b) {
  dd p = two_prod(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quick_two_sum(p.hi, p.lo);
}

dd mul(dd a, double b) {
  dd p = two_prod(a.hi, b);
  p.lo += a.lo * b;
  return quick_two_sum(p.hi, p.lo);
}

// Error below about 2^-105 (|a| + |b|): relative to the operands, not to the
// sum, which is what the backward-stable bound of the sum needs.
dd add(dd a, dd b) {
  dd s = two_sum(a.hi, b.hi);
  s.lo += a.lo + b.lo;
  return quick_two_sum(s.hi, s.lo);
}

// a / b: the quotient of the leading parts, corrected once by the remainder.
dd div(dd a, dd b) {
  const double q1 = a.hi / b.hi;
  const dd r = add(a, mul(b, -q1));
  return quick_two_sum(q1, r.hi / b.hi);
}

dd scale(dd a, std::int64_t k) {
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

constexpr double band_top = 0x1p300;
constexpr double band_bottom = 0x1p-300;

scaled normalized(dd m, std::int64_t e) {
  const double a = std::fabs(m.hi);
  if ((a >= band_bottom && a <= band_top) || a == 0.0)
    return {m, e};
  int k = 0;
  m.hi = std::frexp(m.hi, &k);
  m.lo = std::ldexp(m.lo, -k);
  return {m, e + k};
}

scaled times(scaled a, dd factor) {
  const scaled f = normalized(factor, 0);
  return normalized(mul(a.m, f.m), a.e + f.e);
}

// a + b at the larger exponent of the two. What the rescaling loses lies
// below 2^-1074 at that exponent, where every term of a point is above
// 2^-700: far below the 2^-100 of the terms' magnitudes that the sum may err.
scaled plus(scaled a, scaled b) {
  if (a.e == b.e)
    return {add(a.m, b.m), a.e};
  if (a.e < b.e)
    std::swap(a, b);
  return {add(a.m, scale(b.m, b.e - a.e)), a.e};
}

double to_double(scaled v) {
  return std::ldexp(v.m.hi, static_cast<int>(std::clamp<std::int64_t>(v.e, -4000, 4000)));
}

// The coefficients y_i w_i of a table's terms, each c_i = m_i * 2^e_i. Empty
// when P does not exist (a non-finite value, or two equal abscissae).
std::vector<scaled> coefficients(const wezel* wartxy, int ilosc) {
  const auto n = static_cast<std::size_t>(ilosc);
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(wartxy[i][0]) || !std::isfinite(wartxy[i][1]))
      return {};
  }
  std::vector<scaled> c(n);
  for (std::size_t i = 0; i < n; ++i) {
    scaled product{{1.0, 0.0}, 0};
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i)
        continue;
      const dd d = two_sum(wartxy[i][0], -static_cast<double>(wartxy[j][0]));
      if (d.hi == 0.0)
        return {};
      product = times(product, d);
    }
    c[i] = normalized(div({static_cast<double>(wartxy[i][1]), 0.0}, product.m), -product.e);
  }
  // One exponent for all of them wherever that costs no precision, so that the
  // terms of a point usually add without rescaling.
  std::int64_t top = std::numeric_limits<std::int64_t>::min();
  for (const scaled& v : c) {
    if (v.m.hi != 0.0)
      top = std::max<std::int64_t>(top, v.e + std::ilogb(v.m.hi));
  }
  if (top == std::numeric_limits<std::int64_t>::min())
    top = 0;  // every ordinate is zero
  for (scaled& v : c) {
    if (v.m.hi == 0.0 || v.e + std::ilogb(v.m.hi) - top >= -400)
      v = {scale(v.m, v.e - top), top};
  }
  return c;
}

double at_point(const wezel* wartxy, const std::vector<scaled>& c, double x) {
  if (!std::isfinite(x))
    return std::numeric_limits<double>::quiet_NaN();
  scaled l{{1.0, 0.0}, 0};
  scaled sum{{0.0, 0.0}, 0};
  for (std::size_t i = 0; i < c.size(); ++i) {
    const dd d = two_sum(x, -static_cast<double>(wartxy[i][0]));
    if (d.hi == 0.0)
      return wartxy[i][1];  // P interpolates: exactly the ordinate
    const scaled f = normalized(d, 0);
    l = normalized(mul(l.m, f.m), l.e + f.e);
    const scaled term{div(c[i].m, f.m), c[i].e - f.e};
    sum = i == 0 ? term : plus(sum, term);
  }
  sum = normalized(sum.m, sum.e);
  return to_double(normalized(mul(sum.m, l.m), sum.e + l.e));
}

}  // namespace

void dokladny_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                    std::size_t ile) {
  if (ilosc <= 0) {
    std::fill(wartosci, wartosci + ile, 0.0);
    return;
  }
  const std::vector<scaled> c = coefficients(wartxy, ilosc);
  for (std::size_t p = 0; p < ile; ++p) {
    wartosci[p] =
        c.empty() ? std::numeric_limits<double>::quiet_NaN() : at_point(wartxy, c, punkty[p]);
  }
}

double dokladny(const wezel* wartxy, int ilosc, double x) {
  double y = 0.0;
  dokladny_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
