// Whole formulas evaluated in double-double against MPFR at 240 bits: the
// presets a user is offered, random formulas built together with their MPFR
// value (so the truth does not go through the parser), and the built-in
// function's formula beside interp::funkcja_dd.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exact/error_parts.h"
#include "function/function_eval.h"
#include "function/function_parse.h"
#include "mp_number.h"

namespace {

using interp::double_double::dd;
using interp_test::mp;

interp::wzor parsed(std::string_view text) {
  interp::wzor w;
  EXPECT_EQ(interp::parse_wzor(text.data(), text.data() + text.size(), w).ec, interp::wzor_errc::ok)
      << text;
  return w;
}

// The argument is taken by value, so f can write its result over its own input, which MPFR allows,
// without changing the caller's number.
mp apply(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), mp a) {
  f(a.v, a.v, MPFR_RNDN);
  return a;
}

mp sum(const mp& a, const mp& b) {
  mp r;
  mpfr_add(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

mp product(const mp& a, const mp& b) {
  mp r;
  mpfr_mul(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

mp quotient(const mp& a, const mp& b) {
  mp r;
  mpfr_div(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

// Pi comes from MPFR at the precision of mp. The double constant is off by about 1.2e-16, far more
// than the 2^-100 being measured.
mp pi_times(double x) {
  mp p;
  mpfr_const_pi(p.v, MPFR_RNDN);
  return product(p, mp(x));
}

// An empty terms function means that the error stays relative to the value itself; otherwise the
// test rescales it by the size this function returns.
struct preset {
  const char* text;
  std::function<mp(double)> truth;
  // The size of the terms, which the error is measured against: the value
  // itself where the formula is well conditioned.
  std::function<double(double)> terms;
  double lo, hi;  // where x is drawn
};

TEST(FunctionEval, PresetsMatchMpfr) {
  const auto value = [](const mp& v) { return std::fabs(v.d()); };
  const std::vector<preset> presets = {
      {"2*exp(-x^2/489)-1",
       [](double x) {
         // Negating x is exact and the product of two 53-bit numbers fits in 106 bits, so the
         // square adds no rounding to the truth.
         return sum(product(mp(2.0), apply(mpfr_exp, quotient(product(mp(-x), mp(x)), mp(489.0)))),
                    mp(-1.0));
       },
       [](double x) { return 2.0 * std::exp(-x * x / 489.0) + 1.0; }, -600.0, 600.0},
      {"1/(1+25*x^2)",
       [](double x) {
         return quotient(mp(1.0), sum(mp(1.0), product(mp(25.0), product(mp(x), mp(x)))));
       },
       nullptr, -1.0, 1.0},
      {"1-abs(x)", [](double x) { return sum(mp(1.0), mp(-std::fabs(x))); },
       [](double x) { return 1.0 + std::fabs(x); }, -1.0, 1.0},
      {"exp(-x^2)", [](double x) { return apply(mpfr_exp, product(mp(-x), mp(x))); }, nullptr,
       -25.0, 25.0},
      {"cos(pi*x)", [](double x) { return apply(mpfr_cos, pi_times(x)); },
       [](double x) { return 1.0 + std::fabs(std::numbers::pi * x); }, -1.0, 1.0},
      {"tanh(20*x)", [](double x) { return apply(mpfr_tanh, product(mp(20.0), mp(x))); }, nullptr,
       -1.0, 1.0},
  };
  std::mt19937_64 rng(39);
  for (const preset& p : presets) {
    const interp::wzor w = parsed(p.text);
    std::uniform_real_distribution<double> u(p.lo, p.hi);
    double worst = 0.0;
    for (int i = 0; i < 2000; ++i) {
      // The first 51 points are evenly spaced and include both ends: for -25 to 25, i = 0 gives
      // -25, i = 25 gives 0 and i = 50 gives 25. The rest are random.
      const double x = i < 51 ? p.lo + (p.hi - p.lo) * i / 50.0 : u(rng);
      const mp truth = p.truth(x);
      const dd v = interp::wartosc_wzoru_dd(w, x);
      // The error comes back relative to the truth, and multiplying by |truth| / terms restates it
      // against the terms. For 1-abs(x) at 0.9 the truth is 0.1 and the terms are 1.9, so one unit
      // of relative error counts as about 0.05. Without this, points where the terms nearly cancel
      // would fail for a loss that belongs to the formula.
      double err = interp_test::error_units(v, truth);
      if (p.terms)
        err *= value(truth) / p.terms(x);
      EXPECT_LE(err, 1.0) << p.text << " at " << x;
      worst = std::max(worst, err);
    }
    std::printf("%-18s worst error %.3f x 2^-100\n", p.text, worst);
  }
}

// A random formula with positive values, as text and as its MPFR value at
// x: no sum cancels, so the value's relative error stays near that of its
// steps.
struct formula {
  std::string text;
  mp value;
};

// Cases 0 to 3 are leaves and the others call back with one level less, so drawing only from the
// leaves once depth reaches 0 is what ends the recursion. Each case must keep its text and its
// MPFR value in step, and its value positive, or the error bound in the random test no longer
// holds.
formula random_formula(std::mt19937_64& rng, double x, int depth) {
  std::uniform_int_distribution<int> pick(0, depth <= 0 ? 3 : 14);
  const int k = pick(rng);
  const auto sub = [&] { return random_formula(rng, x, depth - 1); };
  switch (k) {
    case 0:
      return {"(x^2+1)", sum(product(mp(x), mp(x)), mp(1.0))};
    case 1:
      return {"(abs(x)+0.5)", sum(mp(std::fabs(x)), mp(0.5))};
    case 2:
      return {"3.25", mp(3.25)};
    case 3: {
      mp p;
      mpfr_const_pi(p.v, MPFR_RNDN);
      return {"pi", p};
    }
    case 4: {
      // Separate declarators are evaluated left to right, so a always draws from rng before b. As
      // two arguments of one call the order would be up to the compiler, and the same seed could
      // give different formulas.
      formula a = sub(), b = sub();
      return {"(" + a.text + "+" + b.text + ")", sum(a.value, b.value)};
    }
    case 5: {
      formula a = sub(), b = sub();
      return {"(" + a.text + "*" + b.text + ")", product(a.value, b.value)};
    }
    case 6: {
      formula a = sub(), b = sub();
      return {"(" + a.text + "/" + b.text + ")", quotient(a.value, b.value)};
    }
    case 7: {
      formula a = sub();
      // The text negates first and the truth divides by -8, which is the same number: changing a
      // sign and dividing by a power of two are both exact here.
      return {"exp(-" + a.text + "/8)", apply(mpfr_exp, quotient(a.value, mp(-8.0)))};
    }
    case 8: {
      formula a = sub();
      return {"sqrt(" + a.text + ")", apply(mpfr_sqrt, a.value)};
    }
    case 9: {
      formula a = sub();
      return {"atan(" + a.text + ")", apply(mpfr_atan, a.value)};
    }
    case 10: {
      formula a = sub();
      // The truth uses log1p, which equals log(1+a) but skips the rounding of the sum that would
      // cost digits for a small a.
      return {"log(1+" + a.text + ")", apply(mpfr_log1p, a.value)};
    }
    case 11: {
      formula a = sub();
      // The sine lies in [-1, 1], so adding 2 keeps the value between 1 and 3 and preserves the
      // rule that values are positive.
      return {"(2+sin(atan(" + a.text + ")*5))",
              sum(mp(2.0), apply(mpfr_sin, product(apply(mpfr_atan, a.value), mp(5.0))))};
    }
    case 12: {
      formula a = sub();
      return {"cosh(tanh(" + a.text + "))", apply(mpfr_cosh, apply(mpfr_tanh, a.value))};
    }
    case 13: {
      formula a = sub();
      // The quotient a/a is 1 whatever was drawn, so the truth is sinh(1), while the evaluated
      // text still works out a twice and divides.
      return {"sinh(" + a.text + "/" + a.text + ")", apply(mpfr_sinh, mp(1.0))};
    }
    default: {
      formula a = sub();
      return {"(" + a.text + "^3)", product(a.value, product(a.value, a.value))};
    }
  }
}

TEST(FunctionEval, RandomFormulasMatchMpfr) {
  std::mt19937_64 rng(2027);
  std::uniform_real_distribution<double> u(-2.0, 2.0);
  double worst = 0.0;
  for (int i = 0; i < 1500; ++i) {
    const double x = u(rng);
    // The formula gets its own generator, seeded by one draw. However many numbers its shape uses
    // up, the later x and seeds stay the same, so changing a case in random_formula does not move
    // the points.
    std::mt19937_64 shape(rng());
    const formula f = random_formula(shape, x, 3);
    const double size = std::fabs(f.value.d());
    // Written as a negation so that a NaN is skipped too. The bounds keep the final value far from
    // overflow and its low part, at most about 2^-53 of the high one, clear of subnormals.
    if (!(size > 1e-250 && size < 1e250))
      continue;
    const dd v = interp::wartosc_wzoru_dd(parsed(f.text), x);
    // 2^-96: up to a few dozen steps, each within a few 2^-104, some
    // multiplied by the size of an exponential's argument.
    const double err = interp_test::error_units(v, f.value) / 16.0;
    EXPECT_LE(err, 1.0) << f.text << " at " << x;
    worst = std::max(worst, err);
  }
  std::printf("random formulas worst error %.3f x 2^-96\n", worst);
}

// The built-in function's formula against funkcja_dd, each within
// 2^-100 (|f| + 1) of the truth.
TEST(FunctionEval, DefaultFormulaAgreesWithFunkcjaDd) {
  const interp::wzor w = parsed("2*exp(-x^2/489)-1");
  std::mt19937_64 rng(489);
  std::uniform_real_distribution<double> u(-700.0, 700.0);
  // Apart from 0, where the formula gives 1, these are so large that the exponential vanishes and
  // the value is -1. From 1e160 on in magnitude, x^2 itself overflows a double.
  std::vector<double> xs = {0.0,
                            1e10,
                            -1e160,
                            1e300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity()};
  // Every fourth point is scaled down by 2^0, 2^4 and so on up to 2^56, which adds points close to
  // zero that a uniform draw would hardly ever give.
  for (int i = 0; i < 20000; ++i)
    xs.push_back(i % 4 == 0 ? std::ldexp(u(rng), -(i % 60)) : u(rng));
  for (const double x : xs) {
    const dd a = interp::wartosc_wzoru_dd(w, x);
    const dd b = interp::funkcja_dd(x);
    // High and low parts are subtracted separately before adding. Rounding a and b to double first
    // would hide differences near 2^-100.
    const double diff = std::fabs((a.hi - b.hi) + (a.lo - b.lo));
    // Two results that are each within 2^-100 of the truth can be 2^-99 apart, hence the doubled
    // bound.
    ASSERT_LE(diff, 0x1p-99 * (std::fabs(b.hi) + 1.0)) << "x = " << x;
  }
}

}  // namespace
