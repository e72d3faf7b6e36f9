// The module's exports behind what the page says of the errors: why values
// are not finite, the differences the page shows, and numbers printed as the
// programs print them (web/api.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "api_support.h"
#include "cause.h"
#include "console.h"

using namespace interp;
using namespace interp::web;

extern "C" {

INTERP_EXPORT(interp_przyczyny)
wynik* interp_przyczyny(const char* wezly_tekst, std::size_t wezly_bajty, const double* xs,
                        std::size_t n) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<float> punkty = as_floats(xs, n);
  std::vector<przyczyna> przyczyny(n);
  przyczyny_wiele(wezly.data(), static_cast<int>(wezly.size()), punkty.data(), przyczyny.data(), n);
  std::vector<double> liczby(n);
  std::transform(przyczyny.begin(), przyczyny.end(), liczby.begin(),
                 [](przyczyna p) { return static_cast<double>(static_cast<int>(p)); });
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_odchylenia)
wynik* interp_odchylenia(const double* a, std::size_t a_n, const double* b, std::size_t b_n) {
  const std::size_t n = std::min(a_n, b_n);
  std::vector<double> liczby(n + 1);
  double najwiekszy = n == 0 ? std::numeric_limits<double>::quiet_NaN() : 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    liczby[k] = std::fabs(a[k] - b[k]);
    // A NaN or an infinity anywhere makes the largest NaN: no number stands
    // for a row that has none.
    najwiekszy = std::isfinite(liczby[k]) && std::isfinite(najwiekszy)
                     ? std::max(najwiekszy, liczby[k])
                     : std::numeric_limits<double>::quiet_NaN();
  }
  liczby[n] = najwiekszy;
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_g)
wynik* interp_g(const double* v, std::size_t n) {
  std::string tekst;
  for (std::size_t k = 0; k < n; ++k)
    tekst += format_g(v[k]) + '\n';
  return text_result(tekst);
}
}
