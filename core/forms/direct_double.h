// The direct form in double: lagrange's algorithm, the two loops as written,
//   L(x) = sum_i y_i * prod_{j!=i} (x - x_j) / prod_{j!=i} (x_i - x_j),
// with the float nodes and the float point widened to double and every
// update in double: beside lagrange it shows what float's range and
// precision cost, apart from the form.
//
// Arithmetic: for each node i in ascending order, the numerator and the
// denominator are running products over j != i in ascending j,
//   numerator = (x - x_j) * numerator,   denominator = (x_i - x_j) * denominator,
// each difference and product in double (the differences of floats are
// exact), then y = y_i * numerator / denominator + y, left to right. The
// denominators do not depend on the point and are formed once a call: the
// same operations in the same order, so the same bits as the two loops.
// Contraction stays off.
//
// Stability: the direct form is backward stable in the ordinates (each term
// carries about 2n roundings of 2^-53), so its error is of the order of
// n 2^-53 sum_i |y_i l_i(x)|, l_i the Lagrange basis (Higham 2004; Berrut and
// Trefethen 2004, section 3). The products are not scaled: on [-50, 50]
// they reach 100^(n-1) and leave double's range: at 200 equally spaced
// nodes 2 of the table's 52 points give no number, at 400 all of them; on
// [-1, 1] 800 nodes still give numbers everywhere, 2000 nowhere.
//
// Limits: at a node's abscissa every other term is exactly 0 and the node's
// own term is y_k * D / D with D the same product twice, within one rounding
// of y_k. No nodes give 0. A table with a node that is not finite or two
// equal abscissae gives NaN at every point, as does a point that is not
// finite (form_cause.h names why).
//
// Cost: n(n-1) updates of the denominators a call, then n(n-1) numerator
// updates and n terms a point. Memory: a double per node.
#pragma once

#include <cstddef>

#include "interp.h"

namespace interp {

// L at `ile` points. punkty and wartosci may not overlap.
void lagrange_double_wiele(const wezel* wartxy, int ilosc, const float* punkty, double* wartosci,
                           std::size_t ile);

// L at one point.
double lagrange_double(const wezel* wartxy, float x, int ilosc);

}  // namespace interp
