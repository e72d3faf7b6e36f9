// The module's exports behind what the page says of the errors: why values
// are not finite, the differences the page shows, the error's parts and the
// Lebesgue function, and numbers printed as the programs print them
// (api_analysis.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "api_analysis.h"
#include "api_support.h"
#include "api_tables.h"
#include "direct/cause.h"
#include "exact/error_parts.h"
#include "exact/lebesgue.h"
#include "programs/console.h"
#include "programs/table.h"

using namespace interp;
using namespace interp::web;

namespace {

// The largest of v's finite values, NaN when none is finite: a row that is
// not a number has no error, and the rows that are numbers keep theirs.
double najwiekszy_skonczony(const std::vector<double>& v, std::size_t od, std::size_t ile) {
  double najwiekszy = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t k = od; k < od + ile; ++k) {
    if (std::isfinite(v[k]))
      najwiekszy = std::fmax(najwiekszy, v[k]);
  }
  return najwiekszy;
}

// The largest of v, NaN when any is not finite or v is empty.
double najwiekszy_ze_wszystkich(const std::vector<double>& v) {
  const bool wszystkie =
      !v.empty() && std::all_of(v.begin(), v.end(), [](double e) { return std::isfinite(e); });
  return wszystkie ? *std::max_element(v.begin(), v.end())
                   : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

extern "C" {

INTERP_EXPORT(interp_przyczyny)
wynik* interp_przyczyny(interp_tablica_wezlow* t, const double* xs, std::size_t n, const double* L,
                        std::size_t L_n) {
  std::vector<float> punkty = as_floats(xs, n);
  std::vector<float> wartosci(n);
  if (L_n == n)
    std::transform(L, L + n, wartosci.begin(), [](double v) { return static_cast<float>(v); });
  else
    lagrange_wiele(t->wezly.data(), ilosc(*t), mianowniki(*t), punkty.data(), wartosci.data(), n);
  // The table's events, n^2 updates once, are needed only where a value is
  // not finite.
  const bool wszystkie_skonczone =
      std::all_of(wartosci.begin(), wartosci.end(), [](float v) { return std::isfinite(v); });
  const zdarzenia_mianownikow z = wszystkie_skonczone ? zdarzenia_mianownikow{} : zdarzenia(*t);
  std::vector<przyczyna> przyczyny(n);
  przyczyny_wiele(t->wezly.data(), ilosc(*t), punkty.data(), wartosci.data(), z, przyczyny.data(),
                  n);
  std::vector<double> liczby(n);
  std::transform(przyczyny.begin(), przyczyny.end(), liczby.begin(),
                 [](przyczyna p) { return static_cast<double>(static_cast<int>(p)); });
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_odchylenia)
wynik* interp_odchylenia(const double* a, std::size_t a_n, const double* b, std::size_t b_n) {
  const std::size_t n = std::min(a_n, b_n);
  std::vector<double> liczby(n + 1);
  for (std::size_t k = 0; k < n; ++k)
    liczby[k] = std::fabs(a[k] - b[k]);
  liczby[n] = najwiekszy_skonczony(liczby, 0, n);
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_czesci)
wynik* interp_czesci(interp_tablica_wezlow* t, const double* xs, std::size_t n,
                     const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& f = funkcja_z(funkcja);
  std::vector<double> punkty(n);
  std::transform(xs, xs + n, punkty.begin(),
                 [](double x) { return static_cast<double>(to_float(x)); });
  std::vector<czesci_bledu> czesci(n);
  czesci_bledu_wiele(t->wezly.data(), ilosc(*t), dokladne(*t), punkty.data(), czesci.data(), n, f);
  std::vector<double> liczby(2 * n + 3);
  for (std::size_t k = 0; k < n; ++k) {
    liczby[k] = std::fabs(czesci[k].interpolacja);
    liczby[n + 1 + k] = std::fabs(czesci[k].dane);
  }
  liczby[n] = najwiekszy_skonczony(liczby, 0, n);
  liczby[2 * n + 1] = najwiekszy_skonczony(liczby, n + 1, n);
  // The computation errs in proportion to how much larger than 1 f is at the
  // nodes and the points (dno_interpolacji), as the study reckons it.
  double skala = 1.0;
  for (const wezel& w : t->wezly)
    skala = std::fmax(skala, std::fabs(f_double(f, w[0])));
  for (const double p : punkty)
    skala = std::fmax(skala, std::fabs(f_double(f, p)));
  liczby[2 * n + 2] = ograniczenie_interpolacji(
      liczby[n],
      dno_interpolacji_wiele(t->wezly.data(), ilosc(*t), dokladne(*t), punkty.data(), n, skala));
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_lebesgue)
wynik* interp_lebesgue(interp_tablica_wezlow* t, const double* xs, std::size_t n,
                       std::uint32_t ze_stala, const interp_funkcja_wzoru* funkcja) {
  const std::vector<wezel>& wezly = t->wezly;
  std::vector<double> liczby(n + 3, std::numeric_limits<double>::quiet_NaN());
  std::transform(xs, xs + n, liczby.begin(),
                 [](double x) { return static_cast<double>(to_float(x)); });
  // Lambda over the smallest interval holding the nodes and the points.
  double a = NAN;
  double b = NAN;
  for (std::size_t k = 0; k < n; ++k)
    std::tie(a, b) = std::pair{std::fmin(a, liczby[k]), std::fmax(b, liczby[k])};
  const auto& mianowniki = dokladne(*t);
  lebesgue_wiele(wezly.data(), ilosc(*t), mianowniki, liczby.data(), liczby.data(), n);
  // delta from the data error at the nodes' own abscissae, where it is
  // y_i - f(x_i) with f in double-double: exact to double's precision even
  // where delta is a hundred-millionth of y_i. Like the data error, it does
  // not exist where no polynomial does.
  std::vector<double> reszty(wezly.size(), std::numeric_limits<double>::quiet_NaN());
  if (!mianowniki.empty())
    dane_w_wezlach(wezly.data(), ilosc(*t), reszty.data(), funkcja_z(funkcja));
  std::transform(reszty.begin(), reszty.end(), reszty.begin(),
                 [](double r) { return std::fabs(r); });
  const double delta = najwiekszy_ze_wszystkich(reszty);
  liczby[n + 1] = delta;
  if (ze_stala != 0) {
    liczby[n] = stala_lebesgue(wezly.data(), ilosc(*t), mianowniki, a, b);
    liczby[n + 2] = liczby[n] * delta;
  }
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
