// The reference function f as a value: the formula a user reads and types,
// and f in double and in double-double. The built-in f is the formula
// "2*exp(-x^2/489)-1", evaluated by the programs' own routines (funkcja and
// funkcja_dd, builtin.h), whose bits the same formula parsed
// gives in double and whose value it gives within 2^-99 (|f| + 1) in
// double-double (tests/function/function_eval_test.cpp); any other formula is parsed
// (function_parse.h) and evaluated step by step (function_eval.h). So every
// result for the built-in f stays what it was, to the byte.
//
// Cost: the built-in f in double is one exponential; a parsed formula one
// operation a step, a few hundred for a function in double-double. Limits:
// those of function_eval.h; a value that is not finite has the cause the
// evaluation names, f_przyczyna.
#pragma once

#include <string>
#include <string_view>

#include "dd/double_double.h"
#include "function/builtin.h"
#include "function/function_eval.h"
#include "function/function_parse.h"

namespace interp {

inline constexpr std::string_view wzor_wbudowany = "2*exp(-x^2/489)-1";

struct funkcja_odniesienia {
  std::string wzor{wzor_wbudowany};  // the formula as given
  interp::wzor kroki;                // parsed; no steps for the built-in f
};

// The built-in f, shared by every caller that gives no other.
const funkcja_odniesienia& funkcja_wbudowana();

// The formula `tekst` read into `out` (left as it was on an error), as
// parse_wzor reads it; the built-in formula, given to the byte, is the
// built-in f.
wzor_result funkcja_ze_wzoru(std::string_view tekst, funkcja_odniesienia& out);

double f_double(const funkcja_odniesienia& f, double x);
double_double::dd f_dd(const funkcja_odniesienia& f, double x);

// Why f is not finite at x (brak where it is), in double.
przyczyna_wzoru f_przyczyna(const funkcja_odniesienia& f, double x);

}  // namespace interp
