// P: the interpolating polynomial through the same float nodes that lagrange
// takes, evaluated so precisely that its own rounding is negligible beside the
// rounding of the float direct form. |lagrange(x) - P(x)| is then the rounding
// error of the direct form, and |P(x) - f(x)| the interpolation error.
//
// Form: the first barycentric form
//   P(x) = l(x) * sum_i y_i w_i / (x - x_i),   l(x) = prod_j (x - x_j),
//   w_i = 1 / prod_{j!=i} (x_i - x_j),
// in double-double arithmetic (a value is the unevaluated sum of two doubles,
// about 106 bits). Every difference of two abscissae, and of the point and an
// abscissa, is exact as a double-double. Each product carries a binary
// exponent of its own beside it, so nothing over- or underflows whatever the
// table's size and spread; only the final value can exceed double's range.
//
// Accuracy: the form is backward stable: the value computed before its final
// rounding is sum_i y_i l_i(x) (1 + d_i), l_i the Lagrange basis polynomials,
// with |d_i| below about (3n + 8) 2^-104 for n nodes. The tests check, against
// exact rational arithmetic on equally spaced and Chebyshev nodes (2 to 60,
// points inside and outside the nodes' interval),
//   |dokladny(x) - P(x)| <= 2^-53 |P(x)| + n 2^-100 sum_i |y_i l_i(x)|;
// there it never erred beyond its final rounding to double.
// The float direct form rounds each of its n^2 updates at 2^-24: its error is
// about n 2^-24 sum_i |y_i l_i(x)| at best, some 2^70 times more.
//
// Cost: the coefficients y_i w_i take n(n-1) double-double products and n
// divisions, once per table; then each point takes n products, n divisions
// and n additions (dokladny_wiele). dokladny computes the coefficients for its
// one point. Memory: the n coefficients. Measured for a frame of the page (600
// points and the 52 rows, best of 200 runs): 0.39 ms at 40 nodes and 0.59 ms
// at 60 natively, 0.42 and 0.63 ms through the WebAssembly module under node;
// the direct form in long double, a software binary128 there, took 570 and
// 2080 ms.
//
// Limits: P exists only for finite ordinates and distinct finite abscissae;
// otherwise, and at a point that is not finite, the result is NaN. At a point
// equal to a node's abscissa the result is that node's ordinate exactly. No
// nodes (ilosc <= 0) give 0.
#pragma once

#include <cstddef>
#include <vector>

#include "exact/barycentric.h"
#include "interp.h"

namespace interp {

// P at x.
double dokladny(const wezel* wartxy, int ilosc, double x);

// P at `ile` points: wartosci[p] is dokladny(wartxy, ilosc, punkty[p]), with
// the weights computed once. punkty and wartosci may be the same array.
void dokladny_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                    std::size_t ile);

// The same with the table's denominators given (barycentric::denominators of
// its abscissae, kept by the caller): the same bits, at n divisions for the
// coefficients instead of n(n-1) products.
void dokladny_wiele(const wezel* wartxy, int ilosc,
                    const std::vector<barycentric::scaled>& mianowniki, const double* punkty,
                    double* wartosci, std::size_t ile);

}  // namespace interp
