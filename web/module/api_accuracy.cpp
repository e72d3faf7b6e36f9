// The accuracy study (core/accuracy_study.h) for the page: interp_accuracy's
// text and the numbers behind it.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "api_analysis.h"
#include "api_support.h"
#include "programs/table.h"
#include "study/accuracy_study.h"

namespace interp::web {
namespace {

// Turns the page's study arguments into a checked range, runs the study over it and flattens the
// rows to doubles. Both numeric exports go through one helper, which yields either a message block
// to hand straight back or null with the study filled in. The text export goes the other way: it
// rebuilds a study from the doubles of the first export, so it relies on that export's column
// layout and row order. No study is kept between calls.
constexpr const char* accuracy_program = "interp_accuracy";

// A node set's row of interp_zbieznosc's numbers, in kolumna_badania's order.
std::array<double, kolumny_badania> wiersz_liczb(const wiersz_badania& e) {
  // Each value is placed by its column's enumerator, so the order of these assignments does not
  // matter; a column given no line here would cross as 0.
  std::array<double, kolumny_badania> v{};
  v[kolumna_n] = e.n;
  v[kolumna_interpolacja] = e.interpolacja;
  v[kolumna_dane] = e.dane;
  v[kolumna_zaokraglenie] = e.zaokraglenia;
  v[kolumna_razem] = e.calkowity;
  v[kolumna_lebesgue] = e.lebesgue;
  v[kolumna_nieliczby] = e.nieliczby;
  v[kolumna_przyczyna] = static_cast<int>(e.pierwsza);
  v[kolumna_dno_interpolacji] = e.dno_interpolacji;
  v[kolumna_ograniczenie] = ograniczenie_interpolacji(e);
  v[kolumna_od_wezlow] = e.od_wezlow;
  return v;
}

wynik* message(const std::string& tekst) {
  const std::string line = std::string(accuracy_program) + ": " + tekst;
  return make_result(wynik_komunikat, line.data(), line.size());
}

// The study, or the message that interp_accuracy gives for the same
// arguments and points; exactly one of the two is set.
wynik* study(const char* punkty_tekst, std::size_t punkty_bajty, double a, double b,
             std::uint32_t od, std::uint32_t do_, std::uint32_t krok, const funkcja_odniesienia& f,
             badanie& wynik_badania, forma druga = forma::brak) {
  // The finiteness tests are needed beside the comparison, since -inf < inf would pass it; equal
  // ends are refused too.
  if (!std::isfinite(a) || !std::isfinite(b) || !(a < b))
    return message("--przedzial: poczatek A musi byc mniejszy niz koniec B");
  // Checked while still unsigned: a negative count from the page arrives as a huge number and
  // fails here. The message spells the limits out, so changing either constant means changing its
  // text.
  if (od < najmniej_wezlow || od > do_ || do_ > najwiecej_wezlow)
    return message("--n: oczekiwano 2 <= OD <= DO <= 200");
  // With 0 the counts od, od + krok, ... would never leave od.
  if (krok < 1)
    return message("--krok: oczekiwano liczby calkowitej K >= 1");
  std::vector<double> punkty;
  if (wynik* blad = read_numbers_text(accuracy_program, table_points_file, punkty_tekst,
                                      punkty_bajty, punkty))
    return blad;
  // The casts of od and do_ keep their values, as both have passed the check against
  // najwiecej_wezlow.
  const zakres_badania z{.a = a,
                         .b = b,
                         .od = static_cast<int>(od),
                         .do_ = static_cast<int>(do_),
                         .krok = static_cast<int>(krok),
                         .druga_forma = druga};
  wynik_badania = zbadaj(z, punkty, f);
  // Named as interp_accuracy names it: a fault of f's values, or of the range.
  const bool of_f =
      wynik_badania.blad == odmowa::f_nie_liczba || wynik_badania.blad == odmowa::f_poza_float;
  // Every refusal that is not one of the two about f is reported under --przedzial, so a new code
  // about another argument needs its own case.
  if (wynik_badania.blad != odmowa::brak)
    return message((of_f ? "--funkcja: " : "--przedzial: ") + opis_odmowy(wynik_badania));
  return nullptr;
}

}  // namespace
}  // namespace interp::web

using namespace interp;
using namespace interp::web;

extern "C" {

INTERP_EXPORT(interp_zbieznosc)
wynik* interp_zbieznosc(const char* punkty, std::size_t punkty_bajty, double a, double b,
                        std::uint32_t od, std::uint32_t do_, std::uint32_t krok,
                        const interp_funkcja_wzoru* funkcja) {
  badanie wynik_badania;
  if (wynik* blad =
          study(punkty, punkty_bajty, a, b, od, do_, krok, funkcja_z(funkcja), wynik_badania))
    return blad;
  std::vector<double> liczby;
  // Equally spaced rows must come first: interp_zbieznosc_tekst tells the two kinds apart by
  // position alone.
  for (const auto* rows : {&wynik_badania.rownoodlegle, &wynik_badania.czebyszew})
    for (const wiersz_badania& e : *rows) {
      const auto v = wiersz_liczb(e);
      liczby.insert(liczby.end(), v.begin(), v.end());
    }
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_zbieznosc_formy)
wynik* interp_zbieznosc_formy(const char* punkty, std::size_t punkty_bajty, double a, double b,
                              std::uint32_t od, std::uint32_t do_, std::uint32_t krok,
                              std::uint32_t kod, const interp_funkcja_wzoru* funkcja) {
  // Tested before the cast to forma and before the points are read; codes 0 and 4, either side of
  // the three forms, get the message.
  if (kod < static_cast<std::uint32_t>(forma::barycentryczna) ||
      kod > static_cast<std::uint32_t>(forma::podwojna))
    return message("--forma: nieznana forma " + std::to_string(kod));
  badanie wynik_badania;
  if (wynik* blad = study(punkty, punkty_bajty, a, b, od, do_, krok, funkcja_z(funkcja),
                          wynik_badania, static_cast<forma>(kod)))
    return blad;
  // Four doubles a set, so 6 sets give 24. The integer counts are cast because a braced list of
  // doubles does not accept an int variable.
  std::vector<double> liczby;
  for (const auto* rows : {&wynik_badania.rownoodlegle, &wynik_badania.czebyszew})
    for (const wiersz_badania& e : *rows)
      liczby.insert(liczby.end(), {static_cast<double>(e.n), e.zaokraglenia_formy,
                                   e.calkowity_formy, static_cast<double>(e.nieliczby_formy)});
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_zbieznosc_tekst)
wynik* interp_zbieznosc_tekst(const double* liczby, std::size_t n) {
  badanie wynik_badania;
  // The division drops an incomplete last row. With 6 rows, 0 to 2 go to the equally spaced sets
  // and 3 to 5 to Chebyshev.
  const std::size_t rows = n / kolumny_badania;
  for (std::size_t k = 0; k < rows; ++k) {
    const double* v = liczby + k * kolumny_badania;
    // The first cause, the bound and od_wezlow are not restored, so the text must not come to
    // depend on them without a line added here.
    const wiersz_badania e{.n = static_cast<int>(v[kolumna_n]),
                           .interpolacja = v[kolumna_interpolacja],
                           .dane = v[kolumna_dane],
                           .zaokraglenia = v[kolumna_zaokraglenie],
                           .calkowity = v[kolumna_razem],
                           .lebesgue = v[kolumna_lebesgue],
                           .dno_interpolacji = v[kolumna_dno_interpolacji],
                           .nieliczby = static_cast<int>(v[kolumna_nieliczby])};
    (k < rows / 2 ? wynik_badania.rownoodlegle : wynik_badania.czebyszew).push_back(e);
  }
  return text_result(tekst_danych(wynik_badania));
}
}
