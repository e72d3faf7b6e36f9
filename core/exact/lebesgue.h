// The Lebesgue function of a table's abscissae, lambda(x) = sum_i |l_i(x)|
// (l_i the Lagrange basis polynomials), and its largest value on an interval
// [a, b] that holds the nodes, the Lebesgue constant Lambda (the textbooks'
// definition; for Chebyshev roots it lies at the interval's ends, outside
// the nodes, where it is (2/pi)(ln n + gamma + ln(8/pi)) + O(1/n^2)). A change of at most delta in
// every node value moves the interpolating polynomial at x by at most lambda(x) delta, and by that
// much for some choice of the changes' signs: it is what multiplies the data error (error_parts.h).
// Outside the kernel's path; the ordinates play no part.
//
// Form: lambda(x) = |l(x)| sum_i |w_i| / |x - x_i| in double-double
// (barycentric.h): every term positive, so nothing cancels.
//
// Accuracy: lambda within about (3n + 8) 2^-104 relatively before its final
// rounding to double. Lambda: outside the outermost abscissae lambda grows
// with the distance from them, so there its largest is at a or b; between
// neighbouring abscissae lambda is a
// polynomial with a single local maximum, found by golden-section search
// (22 evaluations, the bracket shrunk to 7e-5 of the gap); the value found is
// within 1.5e-9 of the true maximum, relatively, in the tests (equally
// spaced and Chebyshev nodes, 2 to 60, against MPFR), far beyond the three
// significant digits it is shown with.
//
// Cost: the weights take n(n-1) double-double products once per table;
// lambda then n products and n divisions a point. Lambda: the weights, a sort
// of the abscissae and 22 (n - 1) + 2 evaluations of lambda, about 22 n^2
// divisions: measured 0.5 ms at 40 nodes and 1.1 ms at 60 (processor time
// natively); lambda at the 652 points of a frame 0.38 and 0.57 ms.
//
// Limits: NaN where an abscissa is not finite, two are equal, or the point is
// NaN; infinity at an infinite point, and where lambda exceeds double's range.
// At a node's abscissa lambda is 1. No nodes (ilosc <= 0) give 0; one node,
// lambda = Lambda = 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "exact/barycentric.h"
#include "interp.h"

namespace interp {

// lambda at x.
double lebesgue(const wezel* wartxy, int ilosc, double x);

// lambda at `ile` points, the weights computed once. punkty and wartosci may
// be the same array.
void lebesgue_wiele(const wezel* wartxy, int ilosc, const double* punkty, double* wartosci,
                    std::size_t ile);

// Lambda: the largest lambda on [min(a, x_min), max(b, x_max)], the smallest
// interval holding [a, b] and every abscissa; a NaN end is the outermost
// abscissa's (the default: the nodes' own interval).
double stala_lebesgue(const wezel* wartxy, int ilosc, double a = NAN, double b = NAN);

// The same two with the table's denominators given (barycentric::denominators
// of its abscissae, kept by the caller): the same bits, without their n(n-1)
// products.
void lebesgue_wiele(const wezel* wartxy, int ilosc,
                    const std::vector<barycentric::scaled>& mianowniki, const double* punkty,
                    double* wartosci, std::size_t ile);
double stala_lebesgue(const wezel* wartxy, int ilosc,
                      const std::vector<barycentric::scaled>& mianowniki, double a = NAN,
                      double b = NAN);

}  // namespace interp
