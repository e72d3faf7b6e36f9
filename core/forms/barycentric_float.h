// The barycentric form of the second kind, in float: the interpolating
// polynomial through the float nodes of lagrange, evaluated as
//   L(x) = N(x) / D(x),   N(x) = sum_i t_i y_i,   D(x) = sum_i t_i,
//   t_i = v_i / ((x - x_i) s),
// with the weights v_i = K / prod_{j!=i} (x_i - x_j) formed once per table.
// s and K are common factors, powers of two, so they add no rounding and
// cancel in the ratio: s = 1/c, c the power of two in (span/8, span/4] (a
// quarter of the nodes' span, about their logarithmic capacity), keeps the
// scaled differences of the point near 1 on any interval; K puts the largest
// weight's magnitude in [1, 2).
//
// Arithmetic (float storage, each update from float operands in double,
// rounded to float once, as lagrange does):
// - weights: for each node i, the product over j != i in ascending j of
//   (x_i - x_j) s, each difference taken in double and each update of the
//   running product rounded to float once; the product's binary exponent is
//   kept apart as an integer (exact). The scaled factors are below 8 in
//   magnitude, so the product is renormalized every four updates; one that
//   could have left the normal floats in between is formed again with every
//   factor's exponent split off first. So no product over- or underflows
//   whatever the table's size and spread, and up to a power of two each is,
//   bit for bit, lagrange's denominator wherever that one stays a normal
//   float. Then v_i = K * float(1 / product's significand), one rounding,
//   and the scaling by K, exact while v_i is normal.
// - at a point x, in ascending node order: the scaled difference
//   (x - x_i) s in double (exact), t_i = float(v_i / difference),
//   N = float(t_i y_i + N), D = float(D + t_i); then L = float(N / D).
// Every difference of two floats is exact in double unless their exponents
// differ by more than 29; it is then rounded once. Contraction stays off.
//
// Stability (Higham 2004): with computed weights the form is forward stable
// at points with a small Lebesgue function, as at Chebyshev nodes:
//   |L(x) - P(x)| <= (3n + 4) u sum_i |y_i l_i(x)| + (3n + 2) u Lambda(x) |P(x)|
// to first order, u = 2^-24, l_i the Lagrange basis, Lambda(x) = sum |l_i(x)|.
// At equally spaced nodes Lambda grows like 2^n / n and so does this bound:
// at 40 of them on [-50, 50] the form is 23.5 off P (where the direct form in
// double stays within 3e-8).
//
// Limits: no weight overflows for any finite table of distinct abscissae.
// The weights' own spread is the nodes': at Chebyshev nodes the largest over
// the smallest is about 2n/pi (10,000 of them are normal floats on any
// interval where their abscissae stay distinct in float); at equally spaced
// nodes it is a binomial coefficient, about 2^(n-1), beyond float's 2^277
// past about 280 nodes, and the weights of the end nodes become subnormal and
// then zero (their terms are then below float's rounding of D except within
// about 2^-100 c of their node). A point within 2^-127 c of
// a node (possible only near 0) overflows its term and gives NaN; ordinates
// near float's largest can overflow N. At a point equal to a node's abscissa
// the value is that node's ordinate exactly. No nodes give 0. A table with a
// node that is not finite or two equal abscissae gives NaN at every point, as
// does a point that is not finite (form_cause.h names why).
//
// Cost: n(n-1) updates for the weights, once per table; then 5 operations a
// node at each point, O(n). Memory: a float per node. Measured at 6000 nodes
// and 600 points (bench/forms_bench.cpp): the weights 10.6 ms, the points
// 3.1 ms, against 0.81 s for lagrange_wiele.
//
// References: J.-P. Berrut, L. N. Trefethen, "Barycentric Lagrange
// interpolation", SIAM Review 46(3), 501-517, 2004; N. J. Higham, "The
// numerical stability of barycentric Lagrange interpolation", IMA J. Numer.
// Anal. 24, 547-556, 2004.
#pragma once

#include <cstddef>
#include <vector>

#include "forms/form_cause.h"
#include "interp.h"

namespace interp {

// A table's weights v_i, with the point's scale s; wagi is empty when
// przyczyna is not brak (the table has no interpolating polynomial).
struct tabela_barycentryczna {
  std::vector<float> wagi;
  double skala = 1.0;
  przyczyna_formy przyczyna = przyczyna_formy::brak;
};

// The weights of the table wartxy[0 .. ilosc-1]: n(n-1) updates.
tabela_barycentryczna wagi_barycentryczne(const wezel* wartxy, int ilosc);

// L at `ile` points, with the table's weights given (as wagi_barycentryczne
// gives them for the same table). punkty and wartosci may be the same array.
void barycentryczna_wiele(const wezel* wartxy, int ilosc, const tabela_barycentryczna& tabela,
                          const float* punkty, float* wartosci, std::size_t ile);

// The same, the weights formed for this call.
void barycentryczna_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                          std::size_t ile);

// L at one point.
float barycentryczna(const wezel* wartxy, float x, int ilosc);

}  // namespace interp
