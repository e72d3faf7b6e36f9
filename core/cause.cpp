#include "cause.h"

#include <cmath>
#include <cstddef>

namespace interp {

namespace {

// What the products of one point went through.
struct zdarzenia {
  bool dane = false;
  bool ta_sama_odcieta = false;
  bool przepelnienie = false;
  bool niedomiar = false;
};

// factor * product rounded to float, as lagrange forms it, noting an overflow
// and, for a denominator, an underflow to zero. An infinite operand also gives
// an infinity, but then an earlier overflow or the data is to blame, and both
// are found first.
float iloczyn(double factor, float product, bool mianownik, zdarzenia& z) {
  const auto wynik = static_cast<float>(factor * product);
  z.przepelnienie |= std::isinf(wynik);
  z.niedomiar |= mianownik && wynik == 0.0f && factor != 0.0 && product != 0.0f;
  return wynik;
}

}  // namespace

przyczyna przyczyna_w_punkcie(const wezel* wartxy, int ilosc, float x) {
  const std::size_t n = ilosc > 0 ? static_cast<std::size_t>(ilosc) : 0;
  zdarzenia z;
  z.dane = !std::isfinite(x);
  // The two loops as lagrange's results are defined: j ascending, each update
  // from its float operands in double, rounded to float once.
  float y = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float xi = wartxy[i][0];
    z.dane |= !std::isfinite(xi) || !std::isfinite(wartxy[i][1]);
    float licznik = 1.0f;
    float mianownik = 1.0f;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i)
        continue;
      const double xj = wartxy[j][0];
      const double roznica = static_cast<double>(xi) - xj;
      z.ta_sama_odcieta |= roznica == 0.0;
      licznik = iloczyn(static_cast<double>(x) - xj, licznik, false, z);
      mianownik = iloczyn(roznica, mianownik, true, z);
    }
    y = static_cast<float>(static_cast<double>(wartxy[i][1]) * licznik / mianownik + y);
  }
  if (std::isfinite(y))
    return przyczyna::brak;
  if (z.dane)
    return przyczyna::dane;
  if (z.ta_sama_odcieta)
    return przyczyna::ta_sama_odcieta;
  if (z.przepelnienie)
    return przyczyna::przepelnienie;
  if (z.niedomiar)
    return przyczyna::niedomiar;
  return przyczyna::wartosc_poza_zakresem;
}

}  // namespace interp
