/*
 * Replays lagrange's float products to name one cause for each point whose value is not finite.
 * The przyczyny_wiele overloads form a chain: one computes the values, the next gathers the
 * denominators' events if some value is not finite, and the last classifies each point from both.
 * Events are only ever or-ed in, so node ranges may be added in parts, but all must be in before
 * classifying.
 */
#include "direct/cause.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace interp {

void dodaj_zdarzenia(const wezel* wartxy, int ilosc, int od, int do_, zdarzenia_mianownikow& z) {
  // The denominators as lagrange forms them: j ascending, each update from
  // its float operands in double, rounded to float once.
  const std::size_t n = ilosc > 0 ? static_cast<std::size_t>(ilosc) : 0;
  for (auto i = static_cast<std::size_t>(od); i < static_cast<std::size_t>(do_); ++i) {
    const float xi = wartxy[i][0];
    // The ordinate takes no part in a denominator; testing it here lets one pass cover all of the
    // node's data.
    z.nieskonczone_dane |= !std::isfinite(xi) || !std::isfinite(wartxy[i][1]);
    float mianownik = 1.0f;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i)
        continue;
      // In double, two distinct finite floats never differ by zero, so zero means equal abscissae.
      const double roznica = static_cast<double>(xi) - wartxy[j][0];
      z.ta_sama_odcieta |= roznica == 0.0;
      const auto nowy = static_cast<float>(roznica * mianownik);
      // An infinite operand also gives an infinity, but then the data or an
      // earlier overflow is to blame, and both come first.
      z.przepelnienie |= std::isinf(nowy);
      // Only a fresh underflow counts, not a zero inherited from equal abscissae. With differences
      // of 1e-20 the product goes 1e-20, 1e-40 (subnormal), then 0, which sets the flag.
      z.niedomiar |= nowy == 0.0f && roznica != 0.0 && mianownik != 0.0f;
      mianownik = nowy;
    }
  }
}

namespace {

// Whether a numerator overflows at x, formed as lagrange forms it.
bool licznik_przepelniony(const wezel* wartxy, std::size_t n, float x) {
  for (std::size_t i = 0; i < n; ++i) {
    float licznik = 1.0f;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i)
        continue;
      licznik = static_cast<float>((static_cast<double>(x) - wartxy[j][0]) * licznik);
      // Tested after each factor, since a later zero factor would turn the infinity into NaN. Two
      // differences of 1e20 are enough: 1e40 is beyond float.
      if (std::isinf(licznik))
        return true;
    }
  }
  return false;
}

}  // namespace

void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, przyczyna* wyniki,
                     std::size_t ile) {
  std::vector<float> wartosc(ile);
  lagrange_wiele(wartxy, ilosc, punkty, wartosc.data(), ile);
  przyczyny_wiele(wartxy, ilosc, punkty, wartosc.data(), wyniki, ile);
}

void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, const float* wartosc,
                     przyczyna* wyniki, std::size_t ile) {
  const bool wszystkie_skonczone =
      std::all_of(wartosc, wartosc + ile, [](float v) { return std::isfinite(v); });
  zdarzenia_mianownikow z;
  // Otherwise z stays empty, which is harmless: every point then ends at brak before z is read.
  if (!wszystkie_skonczone)
    dodaj_zdarzenia(wartxy, ilosc, 0, ilosc > 0 ? ilosc : 0, z);
  przyczyny_wiele(wartxy, ilosc, punkty, wartosc, z, wyniki, ile);
}

void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, const float* wartosc,
                     const zdarzenia_mianownikow& z, przyczyna* wyniki, std::size_t ile) {
  const std::size_t n = ilosc > 0 ? static_cast<std::size_t>(ilosc) : 0;
  for (std::size_t p = 0; p < ile; ++p) {
    if (std::isfinite(wartosc[p]))
      wyniki[p] = przyczyna::brak;
    else if (z.nieskonczone_dane || !std::isfinite(punkty[p]))
      wyniki[p] = przyczyna::nieskonczone_dane;
    else if (z.ta_sama_odcieta)
      wyniki[p] = przyczyna::ta_sama_odcieta;
    else if (z.przepelnienie || licznik_przepelniony(wartxy, n, punkty[p]))
      wyniki[p] = przyczyna::przepelnienie;
    else if (z.niedomiar)
      wyniki[p] = przyczyna::niedomiar;
    else
      wyniki[p] = przyczyna::wartosc_poza_zakresem;
  }
}

przyczyna przyczyna_w_punkcie(const wezel* wartxy, int ilosc, float x) {
  przyczyna wynik = przyczyna::brak;
  przyczyny_wiele(wartxy, ilosc, &x, &wynik, 1);
  return wynik;
}

}  // namespace interp
