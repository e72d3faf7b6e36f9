// The messages of a formula's faults and of its values' causes, in Polish
// without diacritics, as the page and the programs show them.
#include "function/function_eval.h"
#include "function/function_parse.h"

namespace interp {

// Two switches map the parser's error codes and the evaluator's causes to fixed texts. Each
// returns a string literal, so a caller may keep the pointer and must not free it. The assertion
// stops the build when either limit changes, because 500 and 32 are typed by hand into the texts
// below.
static_assert(wzor_max_dlugosc == 500 && wzor_max_glebokosc == 32, "the messages name the limits");

// There is no default case, so a compiler that warns about unhandled enumerators can point at a
// newly added code that has no text.
const char* komunikat_wzoru(wzor_errc ec) {
  switch (ec) {
    case wzor_errc::ok:
      return "";
    case wzor_errc::pusty:
      return "pusty wzor";
    case wzor_errc::za_dlugi:
      return "wzor dluzszy niz 500 znakow";
    case wzor_errc::za_gleboko:
      return "zbyt gleboko zagniezdzony wzor (najwyzej 32 poziomy)";
    case wzor_errc::niepoprawny_znak:
      return "niepoprawny znak";
    case wzor_errc::nieznana_nazwa:
      return "nieznana nazwa";
    case wzor_errc::funkcja_bez_nawiasu:
      return "brak nawiasu po nazwie funkcji";
    case wzor_errc::brak_argumentu:
      return "brak argumentu";
    case wzor_errc::brak_operatora:
      return "brak operatora";
    case wzor_errc::brak_nawiasu:
      return "brak nawiasu zamykajacego";
    case wzor_errc::nadmiarowy_nawias:
      return "nawias zamykajacy bez otwierajacego";
    case wzor_errc::liczba_poza_zakresem:
      return "liczba poza zakresem";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; it then
  // reads the same as ok.
  return "";
}

const char* komunikat_przyczyny(przyczyna_wzoru p) {
  switch (p) {
    case przyczyna_wzoru::brak:
      return "";
    case przyczyna_wzoru::argument:
      return "argument nie jest liczba skonczona";
    case przyczyna_wzoru::dzielenie_przez_zero:
      return "dzielenie przez zero";
    case przyczyna_wzoru::log_ujemnej:
      return "logarytm liczby ujemnej";
    case przyczyna_wzoru::log_zera:
      return "logarytm zera";
    case przyczyna_wzoru::pierwiastek_ujemnej:
      return "pierwiastek liczby ujemnej";
    case przyczyna_wzoru::potega_ujemnej:
      return "potega liczby ujemnej o wykladniku niecalkowitym";
    case przyczyna_wzoru::biegun:
      return "biegun tangensa";
    case przyczyna_wzoru::przepelnienie:
      return "przepelnienie: wartosc poza zakresem liczb";
    // The bound is spelled out in the text, and the assertion at the top covers only the parser's
    // two limits.
    case przyczyna_wzoru::trygonometria_poza_zakresem:
      return "argument sin, cos lub tan wiekszy co do modulu niz 2^20";
  }
  return "";
}

}  // namespace interp
