// The other forms of the interpolating polynomial (core/forms/forma.h) for
// the page: their values at points of a kept table, and why each is not a
// number, with the bits that interp_accuracy --forma computes.
#include <cstdint>
#include <string>
#include <vector>

#include "api_analysis.h"
#include "api_support.h"
#include "api_tables.h"
#include "forms/forma.h"

using namespace interp;
using namespace interp::web;

extern "C" {

INTERP_EXPORT(interp_forma)
wynik* interp_forma(interp_tablica_wezlow* t, std::uint32_t kod, const double* xs, std::size_t n) {
  if (kod < static_cast<std::uint32_t>(forma::barycentryczna) ||
      kod > static_cast<std::uint32_t>(forma::podwojna)) {
    const std::string line = "interp_forma: nieznana forma " + std::to_string(kod);
    return make_result(wynik_komunikat, line.data(), line.size());
  }
  const auto f = static_cast<forma>(kod);
  const std::vector<float> punkty = as_floats(xs, n);
  std::vector<double> liczby(2 * n);
  wartosci_formy(f, t->wezly.data(), ilosc(*t), punkty.data(), liczby.data(), n);
  std::vector<przyczyna_formy> przyczyny(n);
  przyczyny_formy(t->wezly.data(), ilosc(*t), punkty.data(), liczby.data(), przyczyny.data(), n);
  for (std::size_t k = 0; k < n; ++k)
    liczby[n + k] = static_cast<double>(static_cast<int>(przyczyny[k]));
  return numbers_result(liczby);
}
}
