// The first barycentric form in double-double arithmetic, shared by the
// precise evaluations beside the float kernel (exact.h, error_parts.h,
// lebesgue.h):
//   p(x) = l(x) * sum_i c_i / (x - x_i),   l(x) = prod_j (x - x_j),
//   c_i = v_i / D_i,   D_i = prod_{j!=i} (x_i - x_j),
// for values v_i at a table's float abscissae. Every difference of two
// abscissae, and of a point and an abscissa, is exact as a double-double; each
// product carries its own binary exponent (double_double.h), so nothing over-
// or underflows whatever the table's size and spread.
//
// Accuracy: backward stable: before its final rounding the value is
// sum_i v_i l_i(x) (1 + d_i), l_i the Lagrange basis polynomials, with |d_i|
// below about (3n + 8) 2^-104 for n nodes (and the values' own errors).
//
// Cost: the denominators take n(n-1) double-double products, once per table;
// a set of coefficients n divisions; each point n products and, for each set
// evaluated there, n divisions and n additions. Memory: n values per set.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "dd/double_double.h"
#include "interp.h"

namespace interp::barycentric {

using double_double::dd;
using double_double::scaled;

// The denominators D_i of a table's n abscissae; empty when an abscissa is not
// finite or two are equal (zeros of both signs are one). The table's one
// n(n-1) cost: P, the error's parts and the Lebesgue function all take it as
// it is (exact.h, error_parts.h, lebesgue.h), so a caller that keeps it pays
// that cost once.
std::vector<scaled> denominators(const wezel* wartxy, std::size_t n);

// The same for a table of ilosc nodes as lagrange counts them (none when
// ilosc <= 0).
std::vector<scaled> denominators_of(const wezel* wartxy, int ilosc);

// The same in parts, for a caller that forms them between other work:
// whether every abscissa is finite (only then do they exist), and D_i for
// i = od .. do_-1 into d[od .. do_-1], false when two abscissae are equal.
// The values are denominators' own, bit for bit.
bool abscissae_finite(const wezel* wartxy, std::size_t n);
bool denominators(const wezel* wartxy, std::size_t n, std::size_t od, std::size_t do_, scaled* d);

// The coefficients v_i / D_i, brought to one exponent wherever that costs no
// precision, so that the terms of a point usually add without rescaling.
std::vector<scaled> coefficients(const std::vector<scaled>& mianowniki, std::span<const dd> v);

// The coefficients 1 / |D_i|, with which `values_at(..., absolute = true)`
// gives the Lebesgue function sum_i |l_i(x)|.
std::vector<scaled> absolute_weights(const std::vector<scaled>& mianowniki);

// At the point x (finite), for each set of coefficients sets[s], the value
// out[s] of its polynomial; with `absolute`, each term and l(x) taken in
// magnitude. Returns -1, or, when x is the abscissa of node i, i with `out`
// left untouched: there each polynomial is its value v_i.
int values_at(const wezel* wartxy, std::span<const std::vector<scaled>> sets, double x,
              std::span<scaled> out, bool absolute = false);

}  // namespace interp::barycentric
