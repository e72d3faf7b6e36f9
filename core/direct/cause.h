// Why lagrange is not finite at a point: the first thing to mend, named.
//
// A separate pass beside lagrange, never on its path: where lagrange_wiele's
// value is not finite, it repeats the direct form's float products in the
// same order (so it sees the very values that lagrange forms) and notes what
// went wrong in them.
//
// Cost: lagrange_wiele at the points; then, if any value is not finite, the
// ilosc * (ilosc - 1) denominator updates once, and at each such point no
// more than the ilosc * (ilosc - 1) numerator updates, and none when the data,
// equal abscissae or a denominator's overflow already name the cause. Memory:
// a float per point.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interp.h"

namespace interp {

// The cause, one byte. When several apply, the first in this order is given:
// what lies in the data comes before what the arithmetic made of it, and a
// product's overflow before a product's underflow and before the value's own
// size, since overflow alone shows that the table is too wide for float
// whatever happens to the other products. A denominator does not depend on the
// point: its overflow or underflow is named at every point whose value is not
// finite, even where another node's term made it so.
enum class przyczyna : std::uint8_t {
  brak = 0,  // lagrange at the point is finite
  // an infinity or NaN already in the data: a node's abscissa or ordinate, or
  // the point itself
  nieskonczone_dane = 1,
  // two nodes with the same abscissa (zeros of both signs are one): a
  // denominator is zero, at every point
  ta_sama_odcieta = 2,
  // a numerator or denominator product overflowed float (beyond 3.4e38)
  przepelnienie = 3,
  // a denominator product underflowed to zero (nodes too close together for
  // their count: below 1.4e-45)
  niedomiar = 4,
  // every product finite and no denominator zero, but a term or the running sum
  // exceeded float's range: the value itself is too large for float
  wartosc_poza_zakresem = 5,
};

// The cause for lagrange(wartxy, x, ilosc): brak exactly when that value is
// finite. ilosc <= 0 gives brak (lagrange gives 0).
przyczyna przyczyna_w_punkcie(const wezel* wartxy, int ilosc, float x);

// The same at `ile` points: wyniki[p] is przyczyna_w_punkcie(wartxy, ilosc,
// punkty[p]), the denominators examined once.
void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, przyczyna* wyniki,
                     std::size_t ile);

// The same where the caller has lagrange_wiele's values at the points
// already (wartosci[p] at punkty[p], exactly as it gives them): they are not
// computed again.
void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, const float* wartosci,
                     przyczyna* wyniki, std::size_t ile);

// What the denominators went through, formed as lagrange forms them: they do
// not depend on the point, so this holds for every point of the table.
struct zdarzenia_mianownikow {
  bool nieskonczone_dane = false;  // a node not finite
  bool ta_sama_odcieta = false;    // a difference of two abscissae zero
  bool przepelnienie = false;      // a product beyond float
  bool niedomiar = false;          // a product underflowed to zero
};

// Those of the denominators of nodes od .. do_-1, added to z: a caller that
// keeps a table forms them once, in parts, at ilosc - 1 updates a node.
void dodaj_zdarzenia(const wezel* wartxy, int ilosc, int od, int do_, zdarzenia_mianownikow& z);

// przyczyny_wiele with lagrange_wiele's values and the table's events given
// (dodaj_zdarzenia's over all its nodes): no denominator is formed again.
void przyczyny_wiele(const wezel* wartxy, int ilosc, const float* punkty, const float* wartosci,
                     const zdarzenia_mianownikow& z, przyczyna* wyniki, std::size_t ile);

}  // namespace interp
