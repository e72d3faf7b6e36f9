// Why a value of one of the other forms of the interpolating polynomial
// (barycentric_float.h, newton.h, direct_double.h) is not a number, or not
// finite: one byte the page can name.
//
// Every form checks its table first (przyczyna_tabeli) and gives NaN at every
// point when the table has no interpolating polynomial, so that no form
// returns a number where P does not exist, and at a point that is not finite.
// What is left, a value beyond the range of the form's precision, is the
// form's own arithmetic.
#pragma once

#include <cstdint>

#include "interp.h"

namespace interp {

enum class przyczyna_formy : std::uint8_t {
  brak = 0,  // the value is finite
  // an abscissa or an ordinate of a node, or the point, is an infinity or NaN
  nieskonczone_dane = 1,
  // two nodes share an abscissa (zeros of both signs are one): the
  // polynomial does not exist; the value is NaN at every point
  ta_sama_odcieta = 2,
  // the data are finite and the abscissae distinct, but a product, a
  // divided difference, a sum or the value itself left the range of the
  // form's precision
  poza_zakresem = 3,
};

// The table's cause: nieskonczone_dane when a node is not finite, else
// ta_sama_odcieta when two abscissae are equal, else brak. ilosc <= 0 gives
// brak.
// Cost: a sorted copy of the abscissae, O(n log n).
przyczyna_formy przyczyna_tabeli(const wezel* wartxy, int ilosc);

// The cause of a value `wartosc` that a form gave at the point x on a table
// whose cause is `tabeli`: that cause if there is one, else
// nieskonczone_dane for a point that is not finite, else poza_zakresem if
// the value is not finite, else brak.
przyczyna_formy przyczyna_formy_w_punkcie(przyczyna_formy tabeli, float x, double wartosc);

}  // namespace interp
