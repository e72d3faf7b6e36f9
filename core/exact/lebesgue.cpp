#include "exact/lebesgue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "exact/barycentric.h"

namespace interp {

namespace {

using barycentric::scaled;

// The weights 1 / |D_i|; empty when an abscissa is not finite or two are equal.
std::vector<scaled> weights(const std::vector<scaled>& d) {
  return d.empty() ? d : barycentric::absolute_weights(d);
}

double at_point(const wezel* wartxy, const std::vector<scaled>& w, double x) {
  if (std::isnan(x))
    return x;
  if (std::isinf(x))
    return w.size() == 1 ? 1.0 : std::numeric_limits<double>::infinity();
  scaled value{};
  if (barycentric::values_at(wartxy, {&w, 1}, x, {&value, 1}, true) >= 0)
    return 1.0;
  return double_double::to_double(value);
}

// The largest lambda strictly between a and b (neighbouring abscissae), where
// it has a single maximum: golden-section search.
double largest_between(const wezel* wartxy, const std::vector<scaled>& w, double a, double b) {
  constexpr double golden = 0.6180339887498949;  // (sqrt 5 - 1) / 2
  double x1 = b - golden * (b - a);
  double x2 = a + golden * (b - a);
  double f1 = at_point(wartxy, w, x1);
  double f2 = at_point(wartxy, w, x2);
  for (int i = 0; i < 20; ++i) {
    if (f1 < f2) {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + golden * (b - a);
      f2 = at_point(wartxy, w, x2);
    } else {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - golden * (b - a);
      f1 = at_point(wartxy, w, x1);
    }
  }
  return std::max(f1, f2);
}

}  // namespace

void lebesgue_wiele(const wezel* wartxy, int ilosc, const std::vector<scaled>& mianowniki,
                    const double* punkty, double* wartosci, std::size_t ile) {
  if (ilosc <= 0) {
    std::fill(wartosci, wartosci + ile, 0.0);
    return;
  }
  const std::vector<scaled> w = weights(mianowniki);
  for (std::size_t p = 0; p < ile; ++p) {
    wartosci[p] =
        w.empty() ? std::numeric_limits<double>::quiet_NaN() : at_point(wartxy, w, punkty[p]);
  }
}

void lebesgue_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                    std::size_t ile) {
  lebesgue_wiele(wartxy, ilosc, barycentric::denominators_of(wartxy, ilosc), punkty, wartosci, ile);
}

double lebesgue(const wezel* wartxy, int ilosc, double x) {
  double y = 0.0;
  lebesgue_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

double stala_lebesgue(const wezel* wartxy, int ilosc, const std::vector<scaled>& mianowniki,
                      double a, double b) {
  if (ilosc <= 0)
    return 0.0;
  const auto n = static_cast<std::size_t>(ilosc);
  const std::vector<scaled> w = weights(mianowniki);
  if (w.empty())
    return std::numeric_limits<double>::quiet_NaN();
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i)
    x[i] = wartxy[i][0];
  std::sort(x.begin(), x.end());
  double largest = 1.0;
  for (std::size_t i = 1; i < n; ++i)
    largest = std::max(largest, largest_between(wartxy, w, x[i - 1], x[i]));
  // Beyond the outermost abscissae every |l_i| grows with the distance from
  // them, so lambda's largest there is at the interval's ends. fmin and fmax
  // pass over a NaN end: the nodes' own interval.
  for (const double end : {std::fmin(a, x.front()), std::fmax(b, x.back())})
    largest = std::max(largest, at_point(wartxy, w, end));
  return largest;
}

double stala_lebesgue(const wezel* wartxy, int ilosc, double a, double b) {
  return stala_lebesgue(wartxy, ilosc, barycentric::denominators_of(wartxy, ilosc), a, b);
}

}  // namespace interp
