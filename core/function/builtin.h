// The built-in reference function f(p) = 2 exp(-p*p/489) - 1, the one the
// programs have always printed, in double and in double-double. The formula
// "2*exp(-x^2/489)-1" (funkcja.h) stands for these two routines, so its
// results stay what they were, to the byte.
//
// Accuracy: funkcja is the platform's exp, then three double operations;
// funkcja_dd is within 2^-100 (|f(x)| + 1) of the true value at any double x
// (so relatively within 2^-99 wherever |f| >= 1/2; near f's zeros at +-18.41
// the bound is absolute), checked against MPFR by the tests. Cost: one exp;
// about 40 double-double operations (10 divisions, 20 products).
#pragma once

#include "dd/double_double.h"

namespace interp {

// f in double: the point negated, squared and divided by 489, the
// exponential doubled and reduced by 1. Its last bit is the platform's exp.
double funkcja(double p);

// f at x in double-double (hi + lo). NaN at NaN; -1 exactly where
// |x| > 585, and at the infinities: there 2 exp(-x*x/489) is below 2^-1000.
double_double::dd funkcja_dd(double x);

// f at x rounded to double: funkcja_dd's leading part.
double funkcja_dokladna(double x);

}  // namespace interp
