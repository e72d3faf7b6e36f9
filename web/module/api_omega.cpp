// The module's exports of the node polynomial omega(x) = prod (x - x_i):
// log10 |omega| at many points and its largest on the nodes' and points'
// interval, and numbers of any size printed as the programs print them
// (api_analysis.h, api.h, core/exact/omega.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "api_analysis.h"
#include "api_support.h"
#include "api_tables.h"
#include "exact/omega.h"
#include "programs/power10.h"
#include "programs/table.h"

using namespace interp;
using namespace interp::web;

extern "C" {

INTERP_EXPORT(interp_omega)
wynik* interp_omega(interp_tablica_wezlow* t, const double* xs, std::size_t n,
                    std::uint32_t z_najwiekszym) {
  std::vector<double> liczby(n + 1, NAN);
  // The points as the rows and lambda take them: each rounded to float.
  std::transform(xs, xs + n, liczby.begin(),
                 [](double x) { return static_cast<double>(to_float(x)); });
  double a = NAN;
  double b = NAN;
  for (std::size_t k = 0; k < n; ++k) {
    a = std::fmin(a, liczby[k]);
    b = std::fmax(b, liczby[k]);
  }
  omega_log10_wiele(t->wezly.data(), ilosc(*t), liczby.data(), liczby.data(), n);
  if (z_najwiekszym != 0)
    liczby[n] = omega_najwieksze_log10(t->wezly.data(), ilosc(*t), a, b);
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_potega10_g)
wynik* interp_potega10_g(const double* v, std::size_t n) {
  std::string tekst;
  for (std::size_t k = 0; k < n; ++k)
    tekst += potega10_g(v[k]) + '\n';
  return text_result(tekst);
}
}
