// The reference function f read from its formula by the core, kept for the
// exports that take it, and f alone at points (api.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api_support.h"
#include "function/function_eval.h"
#include "function/function_parse.h"
#include "function/funkcja.h"

using namespace interp;
using namespace interp::web;

extern "C" {

// Turns a formula's text into a heap object whose address the caller keeps as a handle, and
// evaluates f through that handle. A handle from interp_funkcja works until interp_funkcja_zwolnij
// deletes it, and a null one selects the built-in f. A formula that does not parse leaves no
// object behind, only a message block with its column.
INTERP_EXPORT(interp_funkcja)
wynik* interp_funkcja(const char* wzor, std::size_t wzor_bajty) {
  auto* kept = new interp_funkcja_wzoru;
  const wzor_result r = funkcja_ze_wzoru(std::string_view(wzor, wzor_bajty), kept->f);
  if (r.ec != wzor_errc::ok) {
    delete kept;
    const std::size_t kolumna = kolumna_wzoru(wzor, r);
    const std::string line =
        "f(x): kolumna " + std::to_string(kolumna) + ": " + komunikat_wzoru(r.ec);
    wynik* w = make_result(wynik_komunikat, line.data(), line.size());
    w->plik = plik_funkcja;
    w->linia = 1;
    w->kolumna = static_cast<std::uint32_t>(kolumna);
    return w;
  }
  // A double holds integers up to 2^53 exactly, so a 32-bit address survives the trip.
  return numbers_result({static_cast<double>(reinterpret_cast<std::uintptr_t>(kept))});
}

INTERP_EXPORT(interp_funkcja_zwolnij)
void interp_funkcja_zwolnij(interp_funkcja_wzoru* funkcja) {
  delete funkcja;
}

INTERP_EXPORT(interp_f)
wynik* interp_f(const double* xs, std::size_t n, const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& f = funkcja_z(funkcja);
  std::vector<double> liczby(2 * n);
  for (std::size_t k = 0; k < n; ++k) {
    liczby[k] = f_double(f, xs[k]);
    // Values fill the first n places and causes the next n: with n = 3, point 1 has its value at 1
    // and its cause at 4.
    liczby[n + k] = static_cast<double>(static_cast<int>(f_przyczyna(f, xs[k])));
  }
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_przyczyna_f)
wynik* interp_przyczyna_f(std::uint32_t kod) {
  const auto p = static_cast<przyczyna_wzoru>(kod);
  // The code is unsigned, so the upper bound alone is enough; a code past the last cause gives an
  // empty text.
  const bool znany =
      kod <= static_cast<std::uint32_t>(przyczyna_wzoru::trygonometria_poza_zakresem);
  return text_result(znany ? komunikat_przyczyny(p) : "");
}
}
