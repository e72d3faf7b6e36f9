// The node polynomial omega(x) = prod_i (x - x_i) of a table's abscissae,
// the factor of the interpolation error f(x) - P_f(x) = f^(n)(xi) / n! omega(x)
// that the placement of the nodes alone decides, and the largest |omega| on an
// interval.
//
// Form: the product taken in node order in double-double, each difference
// x - x_i formed exactly (two_sum), the running product kept as a
// double-double mantissa with a binary exponent of its own
// (double_double::scaled), so that it neither overflows nor underflows: at
// 60 nodes on [-50, 50] |omega| passes 1e100, at 1000 nodes 1e1500, far
// beyond double. It is returned as log10 |omega|, which double holds for any
// table: what a log axis needs, and what the page prints from.
//
// Accuracy: |omega| within about n 2^-104 relatively before log10; log10
// |omega| then within a few units of double's roundoff of log10 of the
// mantissa plus e log10(2), so within about 1e-13 (relative) of |omega| itself
// up to exponents of about 10^4: far beyond the six digits it is printed
// with (programs/power10.h).
//
// The largest on [a, b] (holding the abscissae): outside the outermost
// abscissae |omega| grows with the distance from them, so there the largest
// is at a or b; between two neighbouring abscissae log |omega| =
// sum_i log |x - x_i| is strictly concave, so it has one maximum there, the
// zero of its derivative sum_i 1 / (x - x_i), which falls from +inf to -inf
// across the gap: found by Newton's method safeguarded by bisection, to a
// bracket of 2^-40 of the gap, where the value found is within about 2^-70
// relatively of the maximum (the error is quadratic in the abscissa's).
//
// Cost: n double-double products a point; the largest: a sort, and for each
// of the n - 1 gaps about 8 Newton steps of 2n divisions, then omega there:
// about 20 n^2 operations (1.4 ms at 60 nodes natively, 0.1 s at 1000).
//
// Limits: NaN where an abscissa or the point is not finite (an infinite
// point gives +inf). -inf at a node's abscissa (omega is 0 there). No nodes:
// omega = 1, log10 0.
#pragma once

#include <cmath>
#include <cstddef>

#include "interp.h"

namespace interp {

// log10 |omega(x)| at `ile` points.
void omega_log10_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                       std::size_t ile);

// log10 of the largest |omega| on [min(a, x_min), max(b, x_max)], the smallest
// interval holding [a, b] and every abscissa; a NaN end is the outermost
// abscissa's.
double omega_najwieksze_log10(const wezel* wartxy, int ilosc, double a = NAN, double b = NAN);

}  // namespace interp
