// The double-double elementary functions against MPFR at 240 bits: at random
// arguments over each domain (double-double arguments, the low part random
// too), at the edges where a method changes or the range ends, and outside
// the domain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "dd/dd_functions.h"
#include "mp_number.h"

namespace {

namespace d = interp::double_double;
using d::dd;
using interp_test::mp;

// Both constants serve only the table in OutsideTheDomain, as arguments and as expected results.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using dd_fn = dd (*)(dd);
using mp_fn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// A double-double near hi whose low part is random within half an ulp.
dd with_low_part(double hi, std::mt19937_64& rng) {
  // The low part is at most 2^-54 |hi|, which never exceeds half an ulp of hi, so quick_two_sum
  // gets its larger operand first and hands hi back unchanged. For hi = 1 it lies within 2^-54.
  std::uniform_real_distribution<double> u(-0.5, 0.5);
  return d::quick_two_sum(hi, hi * 0x1p-53 * u(rng));
}

// Magnitudes spread evenly in log2 over [2^lo, 2^hi], with either sign when
// both_signs.
std::vector<dd> log_uniform(double lo, double hi, bool both_signs, int count, unsigned seed) {
  // A fixed seed per call repeats the same arguments on each run, so a failure can be reproduced.
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> e(lo, hi);
  std::vector<dd> v;
  v.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double m = std::exp2(e(rng));
    // Odd i take the minus sign, so half of a both_signs set is negative.
    v.push_back(with_low_part(both_signs && i % 2 == 1 ? -m : m, rng));
  }
  return v;
}

std::vector<dd> uniform(double lo, double hi, int count, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<dd> v;
  v.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    v.push_back(with_low_part(u(rng), rng));
  return v;
}

// The low part stays exactly zero, since a random one would push an argument off the edge it is
// meant to hit.
std::vector<dd> doubles(std::initializer_list<double> xs) {
  std::vector<dd> v;
  for (const double x : xs)
    v.push_back({x, 0.0});
  return v;
}

// The doubles nearest k pi/2 up to 2^20, where the reduced argument is
// smallest, and their neighbours.
std::vector<dd> near_multiples_of_pi_2() {
  std::vector<dd> v;
  // k runs 1, 4, 13, 40, ..., 265720, alternately odd and even, so zeros of cos (poles of tan) and
  // zeros of sin both occur. The limit of 667000 keeps k pi/2 below 2^20, where the range of sin,
  // cos and tan ends.
  for (long k = 1; k <= 667000; k = k * 3 + 1) {
    mp x;
    mpfr_const_pi(x.v, MPFR_RNDN);
    mpfr_mul_si(x.v, x.v, k, MPFR_RNDN);
    mpfr_div_2ui(x.v, x.v, 1, MPFR_RNDN);
    const double n = x.d();
    for (const double a : {n, std::nextafter(n, 0.0), std::nextafter(n, 1e300)})
      v.push_back({a, 0.0});
  }
  return v;
}

struct function_case {
  const char* name;
  dd_fn f;
  mp_fn truth;
  std::vector<dd> arguments;
  double units;  // the bound, in 2^-100 relative
};

double worst_error(const function_case& c) {
  double worst = 0.0;
  // EXPECT_LE does not stop the loop, so each bad argument is reported. A NaN error fails the
  // check but leaves worst as it was, because std::max keeps its first operand when the comparison
  // is false.
  for (const dd a : c.arguments) {
    mp t;
    // The truth is taken at the full hi + lo, so the error holds nothing from rounding the
    // argument.
    c.truth(t.v, mp(a).v, MPFR_RNDN);
    const double err = interp_test::error_units(c.f(a), t);
    EXPECT_LE(err, c.units) << c.name << "(" << a.hi << " + " << a.lo << ")";
    worst = std::max(worst, err);
  }
  return worst;
}

std::vector<dd> joined(std::vector<dd> a, const std::vector<dd>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DdFunctions, MatchMpfrOverTheirDomains) {
  // The single doubles sit at the edges: about ±ln 2 / 2 for exp, the neighbours of 1 and of
  // sqrt(1/2) for log, pi/4 for sin and cos, and 710.4 just below the overflow of sinh and cosh.
  // exp stops at -670 because the result there is near 2^-967, which leaves room for a low part
  // above the smallest subnormal, 2^-1074.
  const std::vector<function_case> cases = {
      {"exp", d::exp, mpfr_exp,
       joined(uniform(-670.0, 709.7, 3000, 1),
              joined(log_uniform(-60, 0, true, 1000, 2),
                     doubles({0.0, 709.78, -670.0, 0.34657359027997264, -0.3465735902799726}))),
       0.25},
      {"log", d::log, mpfr_log,
       joined(
           log_uniform(-1000, 1000, false, 3000, 3),
           joined(uniform(0.5, 2.0, 1000, 4),
                  doubles({1.0, 1.0 + 0x1p-52, 1.0 - 0x1p-53, 0x1.6a09e667f3bcdp-1,
                           0x1.6a09e667f3bccp-1, std::numeric_limits<double>::max(), 0x1p-960}))),
       0.25},
      {"sqrt", d::sqrt, mpfr_sqrt,
       joined(log_uniform(-1000, 1020, false, 3000, 5),
              doubles({1.0, 2.0, std::numeric_limits<double>::max()})),
       0.25},
      {"sin", d::sin, mpfr_sin,
       joined(log_uniform(-30, 20, true, 3000, 6),
              joined(near_multiples_of_pi_2(), doubles({0x1p20, -0x1p20, 0.7853981633974483}))),
       0.25},
      {"cos", d::cos, mpfr_cos,
       joined(log_uniform(-30, 20, true, 3000, 7),
              joined(near_multiples_of_pi_2(), doubles({0x1p20, 0.0, 0.7853981633974484}))),
       0.25},
      {"tan", d::tan, mpfr_tan,
       joined(log_uniform(-30, 20, true, 3000, 8), near_multiples_of_pi_2()), 0.25},
      {"atan", d::atan, mpfr_atan,
       joined(log_uniform(-60, 60, true, 3000, 9), doubles({1.0, -1.0, 1.0 + 0x1p-52, 1e300})),
       0.25},
      {"sinh", d::sinh, mpfr_sinh,
       joined(log_uniform(-40, 9.47, true, 3000, 10),
              doubles({1.0, 1.0 - 0x1p-53, 40.0, 40.000000000000007, 710.4})),
       0.25},
      {"cosh", d::cosh, mpfr_cosh,
       joined(log_uniform(-40, 9.47, true, 3000, 11),
              doubles({0.0, 40.0, 40.000000000000007, 710.4})),
       0.25},
      {"tanh", d::tanh, mpfr_tanh,
       joined(log_uniform(-40, 6, true, 3000, 12), doubles({1.0, 1.0 - 0x1p-53, 40.0, 41.0})),
       0.25},
  };
  // The checks run inside worst_error, called as an argument of printf: dropping the print would
  // drop the test.
  for (const function_case& c : cases)
    std::printf("%-5s worst error %.3f x 2^-100 over %zu arguments\n", c.name, worst_error(c),
                c.arguments.size());
}

// pow(a, b) = exp(b log a): the error of b log a grows with its size.
TEST(DdFunctions, PowMatchesMpfr) {
  // Bases within 2^±10 and exponents within ±60 keep |b log a| below about 416, so no power
  // overflows or underflows.
  const std::vector<dd> bases = log_uniform(-10, 10, false, 1000, 13);
  const std::vector<dd> exponents = uniform(-60.0, 60.0, 1000, 14);
  double worst = 0.0;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    mp t;
    mpfr_pow(t.v, mp(bases[i]).v, mp(exponents[i]).v, MPFR_RNDN);
    // For a = 2^10 and b = 60 the scale is about 417, which allows an error of 417 x 2^-100.
    const double scale = 1.0 + std::fabs(exponents[i].hi * std::log(bases[i].hi));
    const double err = interp_test::error_units(d::pow(bases[i], exponents[i]), t) / scale;
    EXPECT_LE(err, 1.0) << bases[i].hi << " ^ " << exponents[i].hi;
    worst = std::max(worst, err);
  }
  std::printf("pow   worst error %.3f x 2^-100 (1 + |b log a|)\n", worst);
  mp t;
  // A negative base with an integer exponent has a real power, here -8, exact in a double. No
  // scale is applied, so the bound is one unit.
  mpfr_set_d(t.v, -2.0 * 2.0 * 2.0, MPFR_RNDN);
  EXPECT_LE(interp_test::error_units(d::pow({-2.0, 0.0}, {3.0, 0.0}), t), 1.0);
}

// Double-double arguments as near k pi/2 as they come, where the reduced
// argument is far below 2^-60: the error stays below 2^-160 absolute.
TEST(DdFunctions, NearMultiplesOfPiOver2InDoubleDouble) {
  for (long k = 1; k <= 667000; k = k * 5 + 3) {
    mp x;
    mpfr_const_pi(x.v, MPFR_RNDN);
    mpfr_mul_si(x.v, x.v, k, MPFR_RNDN);
    mpfr_div_2ui(x.v, x.v, 1, MPFR_RNDN);
    // hi must be saved before the subtraction overwrites x with the remainder, which then rounds
    // to the low part.
    const double hi = x.d();
    mpfr_sub_d(x.v, x.v, hi, MPFR_RNDN);
    const dd a{hi, x.d()};
    // For odd k cos is near zero and sin near ±1, for even k the reverse. The absolute bound suits
    // both: a lies within about 2^-90 of k pi/2, so the larger value differs from ±1 by only about
    // 2^-181.
    for (const auto& [f, truth] : {std::pair<dd_fn, mp_fn>{d::sin, mpfr_sin}, {d::cos, mpfr_cos}}) {
      mp t;
      truth(t.v, mp(a).v, MPFR_RNDN);
      mp e(f(a));
      // The difference is formed in MPFR and only then rounded to double, so the subtraction adds
      // no double rounding error.
      mpfr_sub(e.v, e.v, t.v, MPFR_RNDN);
      EXPECT_LE(std::fabs(e.d()), 0x1p-160) << "k = " << k;
    }
  }
}

TEST(DdFunctions, OutsideTheDomain) {
  // The calls run while the table is initialised, and only the high part of each result is checked
  // later. exp(-746) is below half the smallest subnormal, hence 0.
  const struct {
    const char* what;
    dd value;
    double expected;  // NaN: expect NaN
  } cases[] = {
      {"log(-1)", d::log({-1.0, 0.0}), nan},
      {"log(0)", d::log({0.0, 0.0}), -inf},
      {"sqrt(-1e-300)", d::sqrt({-1e-300, 0.0}), nan},
      {"exp(710)", d::exp({710.0, 0.0}), inf},
      {"exp(-746)", d::exp({-746.0, 0.0}), 0.0},
      {"exp(-inf)", d::exp({-inf, 0.0}), 0.0},
      {"sinh(-711)", d::sinh({-712.0, 0.0}), -inf},
      {"cosh(711)", d::cosh({711.0, 0.0}), inf},
      {"tanh(-inf)", d::tanh({-inf, 0.0}), -1.0},
      {"atan(inf)", d::atan({inf, 0.0}), 0x1.921fb54442d18p+0},
      {"sin(2^20 + 1)", d::sin({0x1p20 + 1.0, 0.0}), nan},
      {"cos(inf)", d::cos({inf, 0.0}), nan},
      {"tan(nan)", d::tan({nan, 0.0}), nan},
      {"pow(-2, 0.5)", d::pow({-2.0, 0.0}, {0.5, 0.0}), nan},
      {"pow(0, -1)", d::pow({0.0, 0.0}, {-1.0, 0.0}), inf},
  };
  for (const auto& c : cases) {
    // NaN compares unequal even to itself, so it needs its own branch; EXPECT_EQ handles the
    // infinities.
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(c.value.hi)) << c.what;
    else
      EXPECT_EQ(c.value.hi, c.expected) << c.what;
  }
}

}  // namespace
