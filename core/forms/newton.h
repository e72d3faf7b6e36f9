// Newton's form in float: the interpolating polynomial through the float
// nodes of lagrange as
//   L(x) = c_0 + (x - x_0)(c_1 + (x - x_1)(c_2 + ... + (x - x_{n-2}) c_{n-1})),
//   c_k = y[x_0, ..., x_k], the divided differences in node order,
// evaluated by Horner's scheme.
//
// Arithmetic (float storage, each update from float operands in double,
// rounded to float once, as lagrange does): the table of divided differences
// is formed in place, order k = 1 .. n-1, and within an order from the last
// node down,
//   c_i = float((c_i - c_{i-1}) / (x_i - x_{i-k})),   i = n-1 .. k,
// the subtractions and the division in double; then at a point x, from the
// last coefficient down,
//   p = float(p (x - x_k) + c_k),   k = n-2 .. 0,   p starting at c_{n-1}.
// Contraction stays off.
//
// Stability (Higham, "Accuracy and Stability of Numerical Algorithms", 2nd
// ed., SIAM 2002, sections 5.3 and 22.3): Horner's scheme is backward stable
// in the coefficients; the divided differences, formed in the nodes' order,
// are not, and their errors grow with the ordering's products: sorted
// Chebyshev or equally spaced nodes are the orderings the textbooks warn of
// (a Leja ordering would tame them). The coefficients are not scaled: on an
// interval of width w, c_k shrinks like (4/w)^k for a smooth function, so on
// wide intervals the high orders fall below float's normal range and then
// to 0 (from order 22 to 27 on [-50, 50]) and their terms are lost; and the
// divided differences of the data's own rounding grow like (2/h)^k / k! for
// a node spacing h, and overflow: at 2000 nodes on [-1, 1], and at 2000
// Chebyshev nodes on [-50, 50].
//
// Limits: exact at x_0 only (there every term but c_0 is multiplied by 0);
// at other nodes the value is within the rounding of the sum. No nodes give
// 0. A table with a node that is not finite or two equal abscissae gives NaN
// at every point, as does a point that is not finite (form_cause.h names why).
//
// Cost: n(n-1)/2 updates for the coefficients, once per table; then n - 1
// updates at each point. Memory: a float per node.
#pragma once

#include <cstddef>
#include <vector>

#include "forms/form_cause.h"
#include "interp.h"

namespace interp {

// A table's divided differences c_0 .. c_{n-1}; empty when przyczyna is not
// brak.
struct tabela_newtona {
  std::vector<float> ilorazy;
  przyczyna_formy przyczyna = przyczyna_formy::brak;
};

// The divided differences of the table wartxy[0 .. ilosc-1].
tabela_newtona ilorazy_roznicowe(const wezel* wartxy, int ilosc);

// L at `ile` points, with the table's divided differences given.
// punkty and wartosci may be the same array.
void newton_wiele(const wezel* wartxy, int ilosc, const tabela_newtona& tabela, const float* punkty,
                  float* wartosci, std::size_t ile);

// The same, the divided differences formed for this call.
void newton_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                  std::size_t ile);

// L at one point.
float newton(const wezel* wartxy, float x, int ilosc);

}  // namespace interp
