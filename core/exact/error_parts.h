// The three parts of the error of an interpolated value, told apart: beside P
// (dokladny, exact.h), the polynomial through the stored float nodes, stands
// P_f, the polynomial through the exact values of the reference function f
// at the same float abscissae: the built-in f(p) = 2 exp(-p*p/489) - 1, or
// any other a caller gives (function/funkcja.h). Then
//   L - f = (L - P) + (P - P_f) + (P_f - f):
// the rounding of the float direct form, the data error (the node values
// differ from f: their rounding to float, or a node moved off f) and the
// interpolation error. The data error is the polynomial through the residuals
// y_i - f(x_i), so it is known to many digits even where it is a hundred
// million times smaller than P. Outside the kernel's path.
//
// Accuracy: f in double-double, within 2^-100 (|f(x)| + 1) of the true value
// at any double x (and so relatively within 2^-99 wherever |f| >= 1/2; near
// f's zeros at +-18.41 the bound is absolute). The polynomials are evaluated
// as dokladny evaluates P (barycentric.h), in double-double: each part errs,
// before its final rounding to double, by at most about
// n 2^-100 sum_i (|v_i| + 1) |l_i(x)|, v_i its values at the nodes and l_i
// the Lagrange basis polynomials. The tests check this against MPFR on
// equally spaced and Chebyshev nodes, 2 to 60, inside and outside the nodes'
// interval.
//
// Cost: f about 40 double-double operations at a point (its exponential 10
// divisions, 20 products). czesci_bledu_wiele: dokladny_wiele's
// n(n-1) products once per table, n evaluations of f and 3n divisions for the
// coefficients; then per point one evaluation of f, n products and 3n
// divisions. Measured for a frame of the page (600 points and the 52 rows,
// processor time natively, bench/exact_bench.cpp): 1.1 ms at 40 nodes
// and 1.5 ms at 60, against 0.38 and 0.59 ms for P alone (dokladny_wiele).
//
// Limits: as dokladny's. Where P does not exist (a node not finite, two equal
// abscissae) every part is NaN, and so at a point that is not finite. No
// nodes (ilosc <= 0): P = P_f = 0, the data error 0, the interpolation error
// -f(x). At a node's abscissa each polynomial is its value there: P = y_i,
// P_f = f(x_i), the data error y_i - f(x_i), the interpolation error 0.
#pragma once

#include <cstddef>
#include <vector>

#include "dd/double_double.h"
#include "exact/barycentric.h"
#include "function/funkcja.h"
#include "interp.h"

namespace interp {

// The parts at one point.
struct czesci_bledu {
  double P;             // dokladny at the point
  double P_f;           // the polynomial through (x_i, f(x_i))
  double dane;          // P - P_f: the data error, accurate in itself
  double interpolacja;  // P_f - f: the interpolation error, accurate in itself
};

// The parts at `ile` points (as lagrange takes a point: a float widened, or
// any double), the table's work done once. wyniki[p].P is, bit for bit,
// dokladny(wartxy, ilosc, punkty[p]).
void czesci_bledu_wiele(const wezel* wartxy, int ilosc, const double* punkty, czesci_bledu* wyniki,
                        std::size_t ile, const funkcja_odniesienia& f = funkcja_wbudowana());

// The same with the table's denominators given (barycentric::denominators of
// its abscissae, kept by the caller): the same bits, without their n(n-1)
// products.
void czesci_bledu_wiele(const wezel* wartxy, int ilosc,
                        const std::vector<barycentric::scaled>& mianowniki, const double* punkty,
                        czesci_bledu* wyniki, std::size_t ile,
                        const funkcja_odniesienia& f = funkcja_wbudowana());

// The data error at each node's own abscissa, y_i - f(x_i): what
// czesci_bledu_wiele gives as `dane` there wherever the polynomial exists,
// at the cost of ilosc evaluations of f.
void dane_w_wezlach(const wezel* wartxy, int ilosc, double* wyniki,
                    const funkcja_odniesienia& f = funkcja_wbudowana());

czesci_bledu czesci_bledu_w_punkcie(const wezel* wartxy, int ilosc, double x,
                                    const funkcja_odniesienia& f = funkcja_wbudowana());

// How far the computed interpolation error may stand from the true one at a
// point where the table of ilosc nodes has the Lebesgue function lambda
// (lebesgue.h): the bound the tests check, (n + 2) 2^-100 sum_i (|f_i| + 1)
// |l_i(x)| for P_f and 2^-100 (|f(x)| + 1) for f, is with |f| <= 1 at most
// 2^-99 ((n + 2) lambda + 1), below 2^-97 (n lambda + 1) for n >= 1, and
// with |f| <= M, M >= 1, below M times that (`skala`; 1 for the built-in f).
// Below it a computed value is its rounding, not the interpolation error.
inline double dno_interpolacji(int ilosc, double lambda, double skala = 1.0) {
  return 0x1p-97 * (ilosc * lambda + 1) * skala;
}

// The largest dno_interpolacji over `ile` points, 0 at those that are an
// abscissa (the table's denominators given, as for czesci_bledu_wiele).
// Cost: the Lebesgue function at each point (lebesgue.h), n log n a sort.
double dno_interpolacji_wiele(const wezel* wartxy, int ilosc,
                              const std::vector<barycentric::scaled>& mianowniki,
                              const double* punkty, std::size_t ile, double skala = 1.0);

// The bound shown in place of a largest interpolation error `najwiekszy`
// whose computation errs by up to `dno` (the largest dno_interpolacji over
// the points, 0 at points that are abscissae, where it is exact): NaN where
// the value is known, more than a thousand times dno; else najwiekszy + dno
// rounded up to one significant digit, the double of that digit's text
// ("6e-15"), so that a text and its number agree.
double ograniczenie_interpolacji(double najwiekszy, double dno);

}  // namespace interp
