// A parsed formula (function_parse.h) evaluated at x, in double and in
// double-double, with the cause of a value that is not finite.
//
// In double: each step one double operation, in the formula's postfix order:
// a op b is the double a op b, the functions are <cmath>'s (std::exp, ...,
// std::fabs for abs), pi and e the doubles nearest them, a ^ b std::pow, and
// an integer power x^k (k = 0 .. 16 written as a number) the products
// ((x*x)*x)*... from the left, k - 1 of them (x^0 = 1, x^1 = x). So
// "2*exp(-x^2/489)-1" is 2 * std::exp(-(x*x) / 489) - 1, bit for bit
// interp::funkcja (table.h) at every x but a NaN, where both are NaN (the sign
// of a NaN is left open by IEEE 754). Accuracy: that of the operations, each
// rounded once (the <cmath> functions to within about an ulp); cost: one
// operation a step.
//
// In double-double: the same steps in the same order, each with the arithmetic
// of double_double.h (about 2^-105 relative) and the functions of
// dd_functions.h (within 2^-102 relative in their domains); pi and e to
// 2^-107, numbers the same doubles as above (so both evaluations have the same
// function of x), integer powers the same products. The error of the whole is
// that of each step carried through the formula's own conditioning: for a
// well-conditioned formula a few 2^-100 relative; where terms cancel
// (2 exp(t) - 1 near its zero) it is relative to the terms. A step on an
// infinity or a NaN, or whose double-double result leaves double's range (or
// the 2^996 within which its products are exact), is the double step on the
// leading parts. The tests check the presets (tests/function/function_eval_test.cpp)
// within 2^-100 of MPFR, relative to the size of their terms. Cost: a few tens
// of double operations a step, a few hundred for a function (dd_functions.h);
// measured natively, the built-in function's formula takes 0.30 us a point
// against 0.27 us for interp::funkcja_dd, and 38 ns in double against 5 ns for
// interp::funkcja.
//
// Where the value is not finite, the cause is the first step, in evaluation
// order, whose result is not finite while its operands were, or x itself when
// it is not finite: every value that is not finite starts at one of these. A
// value that comes back to a finite one (exp(-x^2) at x = 1e200 is 0) has no
// cause. A wzor with no steps (not made by parse_wzor) gives NaN, its cause
// argument. Both evaluations name causes the same way, except that only
// double-double has trygonometria_poza_zakresem.
#pragma once

#include <cstdint>

#include "dd/double_double.h"
#include "function/function_parse.h"

namespace interp {

enum class przyczyna_wzoru : std::uint8_t {
  brak,                         // the value is finite
  argument,                     // x itself is infinite or NaN
  dzielenie_przez_zero,         // a / 0, or 0 to a negative power
  log_ujemnej,                  // log of a negative number: NaN
  log_zera,                     // log 0: -inf
  pierwiastek_ujemnej,          // sqrt of a negative number: NaN
  potega_ujemnej,               // a negative base to a non-integer power: NaN
  biegun,                       // tan at its pole: an infinity
  przepelnienie,                // a finite result beyond double's range
  trygonometria_poza_zakresem,  // sin, cos or tan beyond 2^20 (double-double)
};

// w as parse_wzor made it. przyczyna, when given, receives the cause.
double wartosc_wzoru(const wzor& w, double x, przyczyna_wzoru* przyczyna = nullptr);
double_double::dd wartosc_wzoru_dd(const wzor& w, double x, przyczyna_wzoru* przyczyna = nullptr);

// The cause in Polish without diacritics, e.g. "logarytm liczby ujemnej";
// "" for brak.
const char* komunikat_przyczyny(przyczyna_wzoru p);

}  // namespace interp
