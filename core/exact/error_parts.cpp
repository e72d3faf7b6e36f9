/*
 * Splits the error of a table's polynomial against a reference function f into the part from the
 * stored ordinates and the part from interpolation itself. Three coefficient sets are built once
 * from shared denominators, then evaluated together at each point and rounded to double at the
 * end. Denominators handed in must come from the same table.
 */
#include "exact/error_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "exact/barycentric.h"

namespace interp {

namespace {

using namespace double_double;

// y - f(x) at a node, in double-double.
dd residual(float y, dd f) {
  return add({y, 0.0}, neg(f));
}

// The table's three polynomials: P (the stored ordinates), P_f (f's values)
// and the data error (their residuals).
struct polynomials {
  std::array<std::vector<scaled>, 3> c;
  std::vector<dd> f;  // f at each abscissa
};
constexpr std::size_t set_P = 0;
constexpr std::size_t set_f = 1;
constexpr std::size_t set_dane = 2;

// Empty coefficient sets when P does not exist.
polynomials table(const wezel* wartxy, std::size_t n, const std::vector<scaled>& d,
                  const funkcja_odniesienia& f) {
  polynomials t;
  for (std::size_t i = 0; i < n; ++i) {
    // The denominators depend on the abscissae alone, so bad ordinates have to be caught here; the
    // sets then stay empty and at_point answers NaN.
    if (!std::isfinite(wartxy[i][1]))
      return t;
  }
  if (d.empty())
    return t;
  std::array<std::vector<dd>, 3> v;
  for (auto& values : v)
    values.resize(n);
  t.f.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    t.f[i] = f_dd(f, wartxy[i][0]);
    v[set_P][i] = {wartxy[i][1], 0.0};
    v[set_f][i] = t.f[i];
    // The residuals get their own polynomial, which avoids the cancellation of subtracting two
    // nearly equal values of P and P_f.
    v[set_dane][i] = residual(wartxy[i][1], t.f[i]);
  }
  for (std::size_t s = 0; s < v.size(); ++s)
    t.c[s] = barycentric::coefficients(d, v[s]);
  return t;
}

czesci_bledu at_point(const wezel* wartxy, const polynomials& t, double x,
                      const funkcja_odniesienia& f) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (t.c[set_P].empty() || !std::isfinite(x))
    return {nan, nan, nan, nan};
  std::array<scaled, 3> value{};
  const int node = barycentric::values_at(wartxy, t.c, x, value);
  if (node >= 0) {
    const auto i = static_cast<std::size_t>(node);
    // At a node P_f equals f, so the interpolation part is exactly zero: y = 0.5 and f = 0.375
    // give 0.5, 0.375, 0.125 and 0.
    return {wartxy[i][1], t.f[i].hi, residual(wartxy[i][1], t.f[i]).hi, 0.0};
  }
  // P_f stays in double-double until f(x) is subtracted; rounding it first could swamp a small
  // difference.
  const dd P_f = to_dd(value[set_f]);
  return {to_double(value[set_P]), P_f.hi, to_double(value[set_dane]),
          add(P_f, neg(f_dd(f, x))).hi};
}

}  // namespace

void czesci_bledu_wiele(const wezel* wartxy, int ilosc, const std::vector<scaled>& mianowniki,
                        const double* punkty, czesci_bledu* wyniki, std::size_t ile,
                        const funkcja_odniesienia& f) {
  // Without nodes the polynomial is zero and the whole error is -f(x). This must come before
  // table, whose empty denominators would otherwise mean NaN.
  if (ilosc <= 0) {
    std::transform(punkty, punkty + ile, wyniki, [&f](double x) {
      return czesci_bledu{0.0, 0.0, 0.0, -f_dd(f, x).hi};
    });
    return;
  }
  const polynomials t = table(wartxy, static_cast<std::size_t>(ilosc), mianowniki, f);
  for (std::size_t p = 0; p < ile; ++p)
    wyniki[p] = at_point(wartxy, t, punkty[p], f);
}

void czesci_bledu_wiele(const wezel* wartxy, int ilosc, const double* punkty, czesci_bledu* wyniki,
                        std::size_t ile, const funkcja_odniesienia& f) {
  czesci_bledu_wiele(wartxy, ilosc, barycentric::denominators_of(wartxy, ilosc), punkty, wyniki,
                     ile, f);
}

// No denominators are needed, so equal abscissae do no harm here.
void dane_w_wezlach(const wezel* wartxy, int ilosc, double* wyniki, const funkcja_odniesienia& f) {
  for (int i = 0; i < ilosc; ++i)
    wyniki[i] = residual(wartxy[i][1], f_dd(f, wartxy[i][0])).hi;
}

// Rounds the sum up to one significant digit: 0.0031 and 0.0002 give 0.0033, unit 0.001, and so
// 0.004. The trip through text returns the double nearest to that short decimal. Writing the first
// test as a negation also sends a NaN dno to the NaN result.
double ograniczenie_interpolacji(double najwiekszy, double dno) {
  if (!(dno > 0) || najwiekszy > 1000 * dno)
    return std::numeric_limits<double>::quiet_NaN();
  const double bound = najwiekszy + dno;
  const double unit = std::pow(10.0, std::floor(std::log10(bound)));
  char text[32];
  std::snprintf(text, sizeof text, "%.0e", std::ceil(bound / unit) * unit);
  return std::strtod(text, nullptr);
}

czesci_bledu czesci_bledu_w_punkcie(const wezel* wartxy, int ilosc, double x,
                                    const funkcja_odniesienia& f) {
  czesci_bledu wynik{};
  czesci_bledu_wiele(wartxy, ilosc, &x, &wynik, 1, f);
  return wynik;
}

}  // namespace interp
