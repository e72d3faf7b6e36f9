// The node polynomial omega(x) = prod_i (x - x_i) and its largest on an
// interval (omega.h).
#include "exact/omega.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "dd/double_double.h"

namespace interp {

namespace {

using double_double::dd;
using double_double::scaled;

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double log10_of_2 = 0.30102999566398119521;

double omega_log10(const wezel* wartxy, int ilosc, double x) {
  if (std::isnan(x))
    return nan_value;
  scaled iloczyn{{1.0, 0.0}, 0};
  for (int i = 0; i < ilosc; ++i) {
    const double xi = wartxy[i][0];
    if (!std::isfinite(xi))
      return nan_value;
    // Exact: the difference of two doubles as a double-double.
    const dd roznica = double_double::two_sum(x, -xi);
    if (roznica.hi == 0.0)
      return -std::numeric_limits<double>::infinity();
    iloczyn = double_double::times(iloczyn, roznica);
  }
  if (std::isinf(x))
    return ilosc == 0 ? 0.0 : std::numeric_limits<double>::infinity();
  const double m = std::fabs(iloczyn.m.hi + iloczyn.m.lo);
  return std::log10(m) + static_cast<double>(iloczyn.e) * log10_of_2;
}

// The zero of sum_i 1 / (x - x_i) in the open gap (lo, hi) between two
// neighbouring abscissae: the derivative of log |omega| there, strictly
// decreasing from +inf to -inf.
double gap_maximum(const std::vector<double>& abscissae, double lo, double hi) {
  const double szerokosc = hi - lo;
  double x = lo + szerokosc / 2;
  for (int krok = 0; krok < 200 && hi - lo > 0x1p-40 * szerokosc; ++krok) {
    double s = 0.0;
    double ds = 0.0;
    for (const double xi : abscissae) {
      const double r = 1.0 / (x - xi);
      s += r;
      ds += r * r;
    }
    if (s > 0.0)
      lo = x;
    else if (s < 0.0)
      hi = x;
    else
      return x;
    // Newton's step where it stays inside the bracket, else bisection.
    const double newton = x + s / ds;
    x = (newton > lo && newton < hi) ? newton : lo + (hi - lo) / 2;
  }
  return x;
}

}  // namespace

void omega_log10_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                       std::size_t ile) {
  for (std::size_t k = 0; k < ile; ++k)
    wartosci[k] = omega_log10(wartxy, ilosc, punkty[k]);
}

double omega_najwieksze_log10(const wezel* wartxy, int ilosc, double a, double b) {
  std::vector<double> abscissae;
  abscissae.reserve(static_cast<std::size_t>(std::max(ilosc, 0)));
  for (int i = 0; i < ilosc; ++i) {
    if (!std::isfinite(wartxy[i][0]))
      return nan_value;
    abscissae.push_back(wartxy[i][0]);
  }
  std::sort(abscissae.begin(), abscissae.end());
  if (!abscissae.empty()) {
    a = std::fmin(a, abscissae.front());
    b = std::fmax(b, abscissae.back());
  }
  if (std::isnan(a) || std::isnan(b))
    return ilosc == 0 ? 0.0 : nan_value;
  double najwieksze = std::fmax(omega_log10(wartxy, ilosc, a), omega_log10(wartxy, ilosc, b));
  for (std::size_t i = 1; i < abscissae.size(); ++i)
    if (abscissae[i - 1] < abscissae[i])
      najwieksze = std::fmax(
          najwieksze,
          omega_log10(wartxy, ilosc, gap_maximum(abscissae, abscissae[i - 1], abscissae[i])));
  return najwieksze;
}

}  // namespace interp
