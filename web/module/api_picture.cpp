// The module's exports that the picture and the read-out draw on: L and f
// at many points, P (the exact polynomial) at many points, and the read-out
// line at one, with the error's parts there (api.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "api_support.h"
#include "api_tables.h"
#include "exact/error_parts.h"
#include "exact/exact.h"
#include "programs/console.h"
#include "programs/table.h"

using namespace interp;
using namespace interp::web;

extern "C" {

// Evaluates the direct form L, the polynomial P and f at the page's points, either as arrays or as
// one printed line. The exports share a kept node table, whose denominators are completed by
// mianowniki and dokladne at first need, so a call may change the table.
INTERP_EXPORT(interp_odczyt)
wynik* interp_odczyt(interp_tablica_wezlow* t, double p, std::uint32_t dokladnie,
                     const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& fn = funkcja_z(funkcja);
  // Takes p back from its own printed text, so the values belong to the number the line shows.
  if (dokladnie == 0)
    p = std::strtod(format_g(p).c_str(), nullptr);
  const float x = to_float(p);
  float L = 0.0f;
  lagrange_wiele(t->wezly.data(), ilosc(*t), mianowniki(*t), &x, &L, 1);
  // f is taken at p itself, while L and the error's parts are taken at x, which is p rounded to
  // float.
  const double f = f_double(fn, p);
  const double punkt = x;
  czesci_bledu c{};
  czesci_bledu_wiele(t->wezly.data(), ilosc(*t), dokladne(*t), &punkt, &c, 1, fn);
  // blad compares L with f, zaokraglenie compares L with P: L = 1.5, f = 1.2 and P = 1.4 give 0.3
  // and 0.1.
  return text_result("p=" + format_g(p) + " L=" + format_g(L) + " f=" + format_g(f) + " blad=" +
                     format_g(std::fabs(static_cast<double>(L) - f)) + " P=" + format_g(c.P) +
                     " interpolacja=" + format_g(std::fabs(c.interpolacja)) +
                     " dane=" + format_g(std::fabs(c.dane)) +
                     " zaokraglenie=" + format_g(std::fabs(static_cast<double>(L) - c.P)));
}

INTERP_EXPORT(interp_krzywa)
wynik* interp_krzywa(interp_tablica_wezlow* t, const double* xs, std::size_t n,
                     const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& f = funkcja_z(funkcja);
  std::vector<float> punkty = as_floats(xs, n);
  // The values of L overwrite the points in place, so f below has to start again from xs,
  // unrounded; its n values follow the n of L.
  lagrange_wiele(t->wezly.data(), ilosc(*t), mianowniki(*t), punkty.data(), punkty.data(), n);
  std::vector<double> liczby(punkty.begin(), punkty.end());
  std::transform(xs, xs + n, std::back_inserter(liczby), [&](double x) { return f_double(f, x); });
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_dokladny)
wynik* interp_dokladny(interp_tablica_wezlow* t, const double* xs, std::size_t n) {
  std::vector<double> liczby(n);
  std::transform(xs, xs + n, liczby.begin(),
                 [](double x) { return static_cast<double>(to_float(x)); });
  dokladny_wiele(t->wezly.data(), ilosc(*t), dokladne(*t), liczby.data(), liczby.data(), n);
  return numbers_result(liczby);
}
}
