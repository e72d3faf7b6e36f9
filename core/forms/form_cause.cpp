/*
 * Names the cause of a value that is not finite in two stages, the table's once and then the
 * point's, with the table's taking precedence.
 */
#include "forms/form_cause.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace interp {

przyczyna_formy przyczyna_tabeli(const wezel* wartxy, int ilosc) {
  if (ilosc <= 0)
    return przyczyna_formy::brak;
  const auto n = static_cast<std::size_t>(ilosc);
  std::vector<float> x(n);
  // The finiteness test must come before the sort, since a NaN has no place in its ordering.
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(wartxy[i][0]) || !std::isfinite(wartxy[i][1]))
      return przyczyna_formy::nieskonczone_dane;
    x[i] = wartxy[i][0];
  }
  // Sorting brings equal abscissae together, so comparing neighbours is enough: 3, 1, 3 becomes 1,
  // 3, 3.
  std::sort(x.begin(), x.end());
  // -0 and +0 compare equal, as they are one abscissa.
  return std::adjacent_find(x.begin(), x.end()) != x.end() ? przyczyna_formy::ta_sama_odcieta
                                                           : przyczyna_formy::brak;
}

przyczyna_formy przyczyna_formy_w_punkcie(przyczyna_formy tabeli, float x, double wartosc) {
  if (tabeli != przyczyna_formy::brak)
    return tabeli;
  if (!std::isfinite(x))
    return przyczyna_formy::nieskonczone_dane;
  return std::isfinite(wartosc) ? przyczyna_formy::brak : przyczyna_formy::poza_zakresem;
}

}  // namespace interp
