/*
 * Runs a parsed formula on a small stack, with one template serving both double and double-double.
 * evaluate walks the steps: numbers, constants and x are pushed, and an operation replaces its
 * operands by its result. double_ops and dd_ops offer the same static functions, so the walk and
 * the naming of causes are written once. After each operation note looks at the leading parts and,
 * when a value first stops being finite, asks cause_of for the reason. The stack and the cause are
 * local to the call.
 */
#include "function/function_eval.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "dd/dd_functions.h"

namespace interp {

namespace {

using double_double::dd;

// Relies on the two-operand operations standing together in dzialanie, from dodaj to potega.
// Anything placed between them would make evaluate pop two values.
bool is_binary(dzialanie op) {
  return op >= dzialanie::dodaj && op <= dzialanie::potega;
}

struct double_ops {
  using value = double;
  static double from(double v) { return v; }
  static double hi(double v) { return v; }
  static double pi() { return std::numbers::pi; }
  static double e() { return std::numbers::e; }

  static double binary(dzialanie op, double a, double b) {
    switch (op) {
      case dzialanie::dodaj:
        return a + b;
      case dzialanie::odejmij:
        return a - b;
      case dzialanie::mnoz:
        return a * b;
      case dzialanie::dziel:
        return a / b;
      // This is potega: evaluate passes only operations accepted by is_binary, and integer_power
      // passes mnoz.
      default:
        return std::pow(a, b);
    }
  }

  static double function(dzialanie op, double a) {
    switch (op) {
      case dzialanie::minus:
        return -a;
      case dzialanie::exp:
        return std::exp(a);
      case dzialanie::log:
        return std::log(a);
      case dzialanie::sqrt:
        return std::sqrt(a);
      case dzialanie::sin:
        return std::sin(a);
      case dzialanie::cos:
        return std::cos(a);
      case dzialanie::tan:
        return std::tan(a);
      case dzialanie::atan:
        return std::atan(a);
      case dzialanie::sinh:
        return std::sinh(a);
      case dzialanie::cosh:
        return std::cosh(a);
      case dzialanie::tanh:
        return std::tanh(a);
      // The absolute value. A new one-operand operation needs its own case in both structs, or it
      // ends up here.
      default:
        return std::fabs(a);
    }
  }
};

// The double-double counterpart of double_ops. Its members must keep the same names and meanings,
// as evaluate and integer_power call them through Ops.
struct dd_ops {
  using value = dd;
  static dd from(double v) { return {v, 0.0}; }
  static double hi(dd v) { return v.hi; }
  static dd pi() { return double_double::pi_dd; }
  static dd e() { return double_double::e_dd; }

  // Where an operand is not finite, or the double-double step leaves the
  // range where it is exact, the double step on the leading parts.
  static dd binary(dzialanie op, dd a, dd b) {
    namespace d = double_double;
    if (std::isfinite(a.hi) && std::isfinite(b.hi)) {
      dd r{};
      switch (op) {
        case dzialanie::dodaj:
          r = d::add(a, b);
          break;
        case dzialanie::odejmij:
          r = d::add(a, d::neg(b));
          break;
        case dzialanie::mnoz:
          r = d::mul(a, b);
          break;
        case dzialanie::dziel:
          r = d::div(a, b);
          break;
        default:
          r = d::pow(a, b);
      }
      // A result that is not finite falls through to the double step, so 1e308 + 1e308 ends as a
      // plain infinity with a zero low part. potega is exempt: with finite operands, the result of
      // d::pow stands as it is.
      if (std::isfinite(r.hi) || op == dzialanie::potega)
        return r;
    }
    return {double_ops::binary(op, a.hi, b.hi), 0.0};
  }

  static dd function(dzialanie op, dd a) {
    namespace d = double_double;
    switch (op) {
      case dzialanie::minus:
        return d::neg(a);
      case dzialanie::exp:
        return d::exp(a);
      case dzialanie::log:
        return d::log(a);
      case dzialanie::sqrt:
        return d::sqrt(a);
      case dzialanie::sin:
        return d::sin(a);
      case dzialanie::cos:
        return d::cos(a);
      case dzialanie::tan:
        return d::tan(a);
      case dzialanie::atan:
        return d::atan(a);
      case dzialanie::sinh:
        return d::sinh(a);
      case dzialanie::cosh:
        return d::cosh(a);
      case dzialanie::tanh:
        return d::tanh(a);
      default:
        return d::abs(a);
    }
  }
};

// Why a step whose operands a (and b) are finite gave r, which is not.
przyczyna_wzoru cause_of(dzialanie op, double a, double b) {
  switch (op) {
    case dzialanie::dziel:
      return b == 0.0 ? przyczyna_wzoru::dzielenie_przez_zero : przyczyna_wzoru::przepelnienie;
    case dzialanie::potega:
      // Tested before the sign of the base, because zero is not below zero: 0 to the power -1 is a
      // division by zero.
      if (a == 0.0 && b < 0.0)
        return przyczyna_wzoru::dzielenie_przez_zero;
      return a < 0.0 ? przyczyna_wzoru::potega_ujemnej : przyczyna_wzoru::przepelnienie;
    case dzialanie::log:
      // The logarithm of a finite positive number is finite, so an operand that is not negative
      // here is a zero of either sign.
      return a < 0.0 ? przyczyna_wzoru::log_ujemnej : przyczyna_wzoru::log_zera;
    case dzialanie::sqrt:
      return przyczyna_wzoru::pierwiastek_ujemnej;
    case dzialanie::sin:
    case dzialanie::cos:
    case dzialanie::tan:
      return std::fabs(a) > double_double::trig_limit ? przyczyna_wzoru::trygonometria_poza_zakresem
                                                      : przyczyna_wzoru::biegun;
    default:
      return przyczyna_wzoru::przepelnienie;
  }
}

// The first cause is kept. Every value that is not finite starts at x or at
// a step with finite operands, so a step on one that is not finite never
// names a cause of its own.
void note(przyczyna_wzoru& cause, dzialanie op, double a, double b, double r) {
  if (cause == przyczyna_wzoru::brak && !std::isfinite(r) && std::isfinite(a) && std::isfinite(b))
    cause = cause_of(op, a, b);
}

// Multiplies from the left and notes each product, so an overflow midway is recorded at the step
// where it happens. For a = 3 and k = 4, r goes 3, 9, 27, 81. With k = 0 the result is 1 even when
// a is an infinity or NaN.
template <class Ops>
typename Ops::value integer_power(typename Ops::value a, int k, przyczyna_wzoru& cause) {
  if (k == 0)
    return Ops::from(1.0);
  typename Ops::value r = a;
  for (int i = 1; i < k; ++i) {
    const typename Ops::value next = Ops::binary(dzialanie::mnoz, r, a);
    note(cause, dzialanie::mnoz, Ops::hi(r), Ops::hi(a), Ops::hi(next));
    r = next;
  }
  return r;
}

// Traced for x^2 - 1 at x = 3: x pushes 3, potega_calkowita turns it into 9, liczba pushes 1, and
// odejmij pops the 1 and leaves 8 in stack[0].
template <class Ops>
typename Ops::value evaluate(const wzor& w, double x, przyczyna_wzoru* przyczyna) {
  using value = typename Ops::value;
  std::array<value, wzor_max_stos> stack{};
  std::size_t n = 0;
  przyczyna_wzoru cause = przyczyna_wzoru::brak;
  // The pushes below do not check for room. They rely on w.stos being the true greatest depth of
  // the steps, which this test holds to the size of the array.
  if (w.kroki.empty() || w.stos < 1 || w.stos > wzor_max_stos) {
    if (przyczyna != nullptr)
      *przyczyna = przyczyna_wzoru::argument;
    return Ops::from(std::numeric_limits<double>::quiet_NaN());
  }
  for (const krok& k : w.kroki) {
    switch (k.op) {
      case dzialanie::liczba:
        stack[n++] = Ops::from(k.liczba);
        break;
      case dzialanie::x:
        stack[n++] = Ops::from(x);
        // Noted here because note skips steps whose operands are not finite. A formula that does
        // not use x never gets this cause.
        if (!std::isfinite(x) && cause == przyczyna_wzoru::brak)
          cause = przyczyna_wzoru::argument;
        break;
      case dzialanie::pi:
        stack[n++] = Ops::pi();
        break;
      case dzialanie::e:
        stack[n++] = Ops::e();
        break;
      case dzialanie::potega_calkowita:
        stack[n - 1] = integer_power<Ops>(stack[n - 1], static_cast<int>(k.liczba), cause);
        break;
      default:
        if (is_binary(k.op)) {
          // The right operand was pushed last, so it comes off first; the left one stays in place
          // and its slot takes the result.
          const value b = stack[--n];
          const value r = Ops::binary(k.op, stack[n - 1], b);
          // Must come before the store below, which overwrites the left operand that note reads.
          note(cause, k.op, Ops::hi(stack[n - 1]), Ops::hi(b), Ops::hi(r));
          stack[n - 1] = r;
        } else {
          const value r = Ops::function(k.op, stack[n - 1]);
          // The 0.0 stands in for the missing second operand: being finite, it leaves note's
          // decision to the first operand and the result.
          note(cause, k.op, Ops::hi(stack[n - 1]), 0.0, Ops::hi(r));
          stack[n - 1] = r;
        }
    }
  }
  // Well-formed steps leave exactly one value, at the bottom of the stack.
  const value result = stack[0];
  // A cause noted on the way is dropped if the end value is finite: 1/(1/x) at x = 0 passes
  // through an infinity and ends at 0.
  if (przyczyna != nullptr)
    *przyczyna = std::isfinite(Ops::hi(result)) ? przyczyna_wzoru::brak : cause;
  return result;
}

}  // namespace

double wartosc_wzoru(const wzor& w, double x, przyczyna_wzoru* przyczyna) {
  return evaluate<double_ops>(w, x, przyczyna);
}

dd wartosc_wzoru_dd(const wzor& w, double x, przyczyna_wzoru* przyczyna) {
  return evaluate<dd_ops>(w, x, przyczyna);
}

}  // namespace interp
