// One of the other forms of the interpolating polynomial, chosen by name:
// what interp_accuracy --forma and the page's module compute with, so that
// both give the same bits.
//
//   barycentryczna  the barycentric form of the second kind in float
//                   (barycentric_float.h)
//   newton          Newton's form in float (newton.h)
//   double          the direct form in double (direct_double.h)
//
// The values of a float form are its floats widened (exact); of the direct
// form in double, its doubles. Cost: the chosen form's, its per-table work
// (weights, divided differences, denominators) done once a call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/form_cause.h"
#include "interp.h"

namespace interp {

// The codes are the module's (web/module/api.h, interp_forma); brak is the
// programs' direct form in float (lagrange_wiele).
enum class forma : std::uint8_t { brak = 0, barycentryczna = 1, newton = 2, podwojna = 3 };

// The form named `nazwa` ("barycentryczna", "newton", "double"); false, and
// f left alone, for any other text.
bool forma_z_nazwy(const char* nazwa, forma& f);

// The form's name as forma_z_nazwy reads it; "" for brak.
const char* nazwa_formy(forma f);

// L of the form at `ile` points, each widened to double. punkty and wartosci
// may not overlap.
void wartosci_formy(forma f, const wezel* wartxy, int ilosc, const float* punkty, double* wartosci,
                    std::size_t ile);

// Why each of those values is not finite (form_cause.h): the table's cause,
// else the point's or the value's.
void przyczyny_formy(const wezel* wartxy, int ilosc, const float* punkty, const double* wartosci,
                     przyczyna_formy* przyczyny, std::size_t ile);

}  // namespace interp
