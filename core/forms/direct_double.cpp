/*
 * Evaluates the direct form by checking the table, building the denominators, then looping over
 * the points. The one-point call passes through the array call as a batch of one, so both give the
 * same bits. Working storage is local to the call, so nothing is carried from one table to the
 * next.
 */
#include "forms/direct_double.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "forms/form_cause.h"

namespace interp {

void lagrange_double_wiele(const wezel* wartxy, int ilosc, const float* punkty, double* wartosci,
                           std::size_t ile) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (ilosc <= 0) {
    std::fill(wartosci, wartosci + ile, 0.0);
    return;
  }
  if (przyczyna_tabeli(wartxy, ilosc) != przyczyna_formy::brak) {
    std::fill(wartosci, wartosci + ile, nan);
    return;
  }
  const auto n = static_cast<std::size_t>(ilosc);
  std::vector<double> mianowniki(n, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double xi = wartxy[i][0];
    for (std::size_t j = 0; j < n; ++j) {
      if (j != i)
        mianowniki[i] = (xi - wartxy[j][0]) * mianowniki[i];
    }
  }
  for (std::size_t p = 0; p < ile; ++p) {
    const double x = punkty[p];
    double y = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      double licznik = 1.0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j != i)
          licznik = (x - wartxy[j][0]) * licznik;
      }
      y = static_cast<double>(wartxy[i][1]) * licznik / mianowniki[i] + y;
    }
    // Tested here because the sum alone can hide a bad point: with one node both products are
    // empty, and y would be that node's ordinate even at NaN.
    wartosci[p] = std::isfinite(x) ? y : nan;
  }
}

double lagrange_double(const wezel* wartxy, float x, int ilosc) {
  double y = 0.0;
  lagrange_double_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
