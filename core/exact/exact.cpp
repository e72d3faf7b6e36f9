/*
 * Evaluates the interpolating polynomial in two stages: coefficients formed once per table, then a
 * sum at each point. The shorter entry points delegate to the overload taking denominators, so the
 * rules for empty and invalid tables live there.
 */
#include "exact/exact.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "exact/barycentric.h"

namespace interp {

namespace {

using barycentric::dd;
using barycentric::scaled;

// The coefficients y_i / D_i of the table's terms; empty when P does not
// exist (a non-finite value, or two equal abscissae).
std::vector<scaled> coefficients(const wezel* wartxy, std::size_t n, const std::vector<scaled>& d) {
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(wartxy[i][1]))
      return {};
  }
  // Only ordinates are tested above; unusable abscissae show up as an empty d.
  if (d.empty())
    return {};
  std::vector<dd> y(n);
  for (std::size_t i = 0; i < n; ++i)
    y[i] = {wartxy[i][1], 0.0};
  return barycentric::coefficients(d, y);
}

double at_point(const wezel* wartxy, const std::vector<scaled>& c, double x) {
  if (!std::isfinite(x))
    return std::numeric_limits<double>::quiet_NaN();
  scaled value{};
  // A non-negative return is the index of the node lying at x, and value is then left unread.
  const int node = barycentric::values_at(wartxy, {&c, 1}, x, {&value, 1});
  if (node >= 0)
    return wartxy[node][1];  // P interpolates: exactly the ordinate
  return double_double::to_double(value);
}

}  // namespace

void dokladny_wiele(const wezel* wartxy, int ilosc, const std::vector<scaled>& mianowniki,
                    const double* punkty, double* wartosci, std::size_t ile) {
  // Must come before the cast to size_t, which would turn -1 into a huge count.
  if (ilosc <= 0) {
    std::fill(wartosci, wartosci + ile, 0.0);
    return;
  }
  const std::vector<scaled> c = coefficients(wartxy, static_cast<std::size_t>(ilosc), mianowniki);
  for (std::size_t p = 0; p < ile; ++p) {
    // Each point is read before its own result is stored, so punkty and wartosci can coincide.
    wartosci[p] =
        c.empty() ? std::numeric_limits<double>::quiet_NaN() : at_point(wartxy, c, punkty[p]);
  }
}

void dokladny_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                    std::size_t ile) {
  dokladny_wiele(wartxy, ilosc, barycentric::denominators_of(wartxy, ilosc), punkty, wartosci, ile);
}

double dokladny(const wezel* wartxy, int ilosc, double x) {
  double y = 0.0;
  dokladny_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
