/*
 * Forms the coefficients from the nodes, then evaluates them by nested multiplication.
 * Coefficients belong to one order of the nodes, so the evaluating call needs the very table they
 * came from. The table's cause travels with them.
 */
#include "forms/newton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace interp {

tabela_newtona ilorazy_roznicowe(const wezel* wartxy, int ilosc) {
  tabela_newtona t;
  t.przyczyna = przyczyna_tabeli(wartxy, ilosc);
  if (t.przyczyna != przyczyna_formy::brak || ilosc <= 0)
    return t;
  const auto n = static_cast<std::size_t>(ilosc);
  std::vector<float>& c = t.ilorazy;
  c.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    c[i] = wartxy[i][1];
  for (std::size_t k = 1; k < n; ++k) {
    // Going down keeps c[i - 1] at order k - 1 until it has been used. For nodes (0,1), (1,3),
    // (2,7), order 1 turns 1, 3, 7 into 1, 2, 4, and order 2 makes the last (4 - 2) / (2 - 0) = 1.
    for (std::size_t i = n - 1; i >= k; --i) {
      c[i] = static_cast<float>((static_cast<double>(c[i]) - c[i - 1]) /
                                (static_cast<double>(wartxy[i][0]) - wartxy[i - k][0]));
    }
  }
  return t;
}

void newton_wiele(const wezel* wartxy, int ilosc, const tabela_newtona& tabela, const float* punkty,
                  float* wartosci, std::size_t ile) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  if (ilosc <= 0 || tabela.przyczyna != przyczyna_formy::brak) {
    std::fill(wartosci, wartosci + ile, ilosc <= 0 ? 0.0f : nan);
    return;
  }
  const auto n = static_cast<std::size_t>(ilosc);
  const std::vector<float>& c = tabela.ilorazy;
  for (std::size_t p = 0; p < ile; ++p) {
    const double x = punkty[p];
    float y = c[n - 1];
    // The test decrements k, so the body sees n - 2 down to 0, and with one node it does not run.
    for (std::size_t k = n - 1; k-- > 0;)
      y = static_cast<float>(static_cast<double>(y) * (x - wartxy[k][0]) + c[k]);
    wartosci[p] = std::isfinite(x) ? y : nan;
  }
}

void newton_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                  std::size_t ile) {
  newton_wiele(wartxy, ilosc, ilorazy_roznicowe(wartxy, ilosc), punkty, wartosci, ile);
}

float newton(const wezel* wartxy, float x, int ilosc) {
  float y = 0.0f;
  newton_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
