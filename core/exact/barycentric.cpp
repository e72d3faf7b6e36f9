/*
 * Evaluates polynomials through a table's nodes in double-double, doing the work that depends on
 * the abscissae alone once per table. The denominators are divided into ordinates or ones to give
 * coefficient sets, and values_at then walks the nodes once per point for all sets together.
 * Denominators that do not exist are passed on as an empty vector, which has to be tested for
 * before evaluating.
 */
#include "exact/barycentric.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace interp::barycentric {

using namespace double_double;

bool abscissae_finite(const wezel* wartxy, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(wartxy[i][0]))
      return false;
  }
  return true;
}

// Needs finite abscissae, since a NaN difference would pass the test for equal nodes. On false,
// the entries before the failing node are already written.
bool denominators(const wezel* wartxy, std::size_t n, std::size_t od, std::size_t do_, scaled* d) {
  for (std::size_t i = od; i < do_; ++i) {
    scaled product{{1.0, 0.0}, 0};
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i)
        continue;
      const dd difference = two_sum(wartxy[i][0], -static_cast<double>(wartxy[j][0]));
      if (difference.hi == 0.0)
        return false;
      product = times(product, difference);
    }
    d[i] = product;
  }
  return true;
}

std::vector<scaled> denominators(const wezel* wartxy, std::size_t n) {
  std::vector<scaled> d(n);
  if (!abscissae_finite(wartxy, n) || !denominators(wartxy, n, 0, n, d.data()))
    return {};
  return d;
}

std::vector<scaled> denominators_of(const wezel* wartxy, int ilosc) {
  // A negative count would turn into a huge size_t, so it becomes zero first.
  return denominators(wartxy, ilosc > 0 ? static_cast<std::size_t>(ilosc) : 0);
}

namespace {

// One exponent for all of them wherever that costs no precision.
void common_exponent(std::vector<scaled>& c) {
  std::int64_t top = std::numeric_limits<std::int64_t>::min();
  for (const scaled& v : c) {
    if (v.m.hi != 0.0)
      top = std::max<std::int64_t>(top, v.e + std::ilogb(v.m.hi));
  }
  if (top == std::numeric_limits<std::int64_t>::min())
    top = 0;  // every value is zero
  for (scaled& v : c) {
    // With top = 10, a value near 2^-390 is rescaled to a mantissa near 2^-400, whose low part is
    // still a normal double; one near 2^-391 keeps its own exponent.
    if (v.m.hi == 0.0 || v.e + std::ilogb(v.m.hi) - top >= -400)
      v = {scale(v.m, v.e - top), top};
  }
}

}  // namespace

std::vector<scaled> coefficients(const std::vector<scaled>& mianowniki, std::span<const dd> v) {
  std::vector<scaled> c(mianowniki.size());
  for (std::size_t i = 0; i < c.size(); ++i)
    c[i] = normalized(div(v[i], mianowniki[i].m), -mianowniki[i].e);
  common_exponent(c);
  return c;
}

std::vector<scaled> absolute_weights(const std::vector<scaled>& mianowniki) {
  std::vector<scaled> c(mianowniki.size());
  for (std::size_t i = 0; i < c.size(); ++i)
    c[i] = normalized(div({1.0, 0.0}, abs(mianowniki[i].m)), -mianowniki[i].e);
  common_exponent(c);
  return c;
}

int values_at(const wezel* wartxy, std::span<const std::vector<scaled>> sets, double x,
              std::span<scaled> out, bool absolute) {
  const std::size_t n = sets.empty() ? 0 : sets[0].size();
  scaled l{{1.0, 0.0}, 0};
  for (std::size_t i = 0; i < n; ++i) {
    dd d = two_sum(x, -static_cast<double>(wartxy[i][0]));
    if (d.hi == 0.0)
      return static_cast<int>(i);
    if (absolute)
      d = abs(d);
    const scaled f = normalized(d, 0);
    l = normalized(mul(l.m, f.m), l.e + f.e);
    for (std::size_t s = 0; s < sets.size(); ++s) {
      const scaled term{div(sets[s][i].m, f.m), sets[s][i].e - f.e};
      out[s] = i == 0 ? term : plus(out[s], term);
    }
  }
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const scaled sum = normalized(out[s].m, out[s].e);
    // Nodes 0 and 1 with values 2 and 4 have coefficients -2 and 4; at x = 3 the sum is -2/3 + 4/2
    // = 4/3, l is 3 * 2 = 6, and the result is 8.
    out[s] = normalized(mul(sum.m, l.m), sum.e + l.e);
  }
  return -1;
}

}  // namespace interp::barycentric
