// The elementary functions in double-double (double_double.h), for the
// precise evaluation of a formula (function_eval.h): exp, log, sqrt, sin,
// cos, tan, atan, sinh, cosh, tanh and a power, each of a double-double
// argument taken as the exact value hi + lo.
//
// Accuracy, relative to the true function of the exact argument: within
// 2^-102 in the domains below, checked against MPFR at 240 bits at random
// double-double arguments and at the edges (tests/exact/dd_functions_test.cpp,
// where the worst found lies near 2^-103 for log and tanh and near 2^-104 for
// the others). The bounds hold where the result is above 2^-960 in
// magnitude (below that its low part loses bits as a subnormal).
// - exp: up to the overflow at 709.78; the argument is reduced by a
//   three-part ln 2 (137 bits). The error of an argument that was itself
//   computed is multiplied by |a|, as for any exp.
// - log: a > 0, near 1 too (a Newton step on the reduced argument, through
//   expm1, keeps the relative error of log(1 + d) small).
// - sqrt: a >= 0, scaled by an even power of 2 far from 1.
// - sin, cos, tan: |a| <= 2^20 (about 10^6), a reduced by k pi/2 with a
//   five-part pi/2 (181 bits), exact for k < 2^21. Near a multiple of pi/2
//   the reduced argument r is small and the bound holds while
//   |r| >= 2^-60, which every double in that range meets (tested at the
//   doubles nearest k pi/2); below, the error is 2^-160 absolute. Beyond
//   2^20 the value is NaN: no accuracy is claimed there (function_eval.h
//   names the cause).
// - atan: everywhere (a Newton step from the double atan, with sin and cos).
// - sinh, cosh, tanh: up to overflow; sinh and tanh by sinh's series below
//   1, so relatively accurate near 0.
// - pow(a, b) = exp(b log a): within 2^-102 (1 + |b log a|); a < 0 with an
//   integer b gives the sign of (-1)^b.
//
// Outside the domain: log of a negative, sqrt of a negative, pow of a
// negative base to a non-integer power are NaN; log 0 is -inf; exp, sinh,
// cosh and pow overflow to an infinity. An infinite argument gives the
// limit where there is one (exp(-inf) = 0, atan(inf) = pi/2, tanh(inf) = 1),
// NaN for sin, cos and tan; a NaN argument gives NaN.
//
// Cost: the series are products and sums of double-double numbers (a
// product about 20 double operations, a sum about 10), no divisions: exp
// and expm1 12 terms and 6 squarings, sin and cos 15 terms each; log an
// expm1 and a few more; sqrt one double sqrt and a product; tan sin, cos and
// a division; atan sin, cos and a division; sinh, cosh and tanh an exp and a
// division (sinh and tanh below 1 the series). Measured natively on a
// machine shared with other builds: about 0.2 us each for exp, log, sinh and
// cosh, 0.17 us for sin and cos, 0.3 us for tan and atan, 8 ns for sqrt.
//
// References: Dekker (1971) and Knuth, TAOCP 2, for the arithmetic; Cody and
// Waite, Software Manual for the Elementary Functions (1980), for the
// reductions by parts of ln 2 and pi/2; Hida, Li and Bailey, "Algorithms for
// quad-double precision floating point arithmetic" (2001), for the Newton
// steps of log and atan.
#pragma once

#include "dd/double_double.h"

namespace interp::double_double {

// pi, e and ln 2 rounded to double-double (within 2^-107 relative).
inline constexpr dd pi_dd{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
inline constexpr dd e_dd{0x1.5bf0a8b145769p+1, 0x1.4d57ee2b1013ap-53};
inline constexpr dd ln2_dd{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// Beyond this |a| sin, cos and tan are NaN.
inline constexpr double trig_limit = 0x1p20;

dd exp(dd a);
dd log(dd a);
dd sqrt(dd a);
dd sin(dd a);
dd cos(dd a);
dd tan(dd a);
dd atan(dd a);
dd sinh(dd a);
dd cosh(dd a);
dd tanh(dd a);
dd pow(dd a, dd b);

}  // namespace interp::double_double
