// lagrange and lagrange_wiele: worked values, exactness at the nodes,
// degenerate counts, the precision of every update, and bit-for-bit agreement
// with the literal two loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "direct/isa.h"
#include "direct/lagrange_kernel.h"
#include "interp.h"
#include "lagrange_literal.h"

namespace {

using interp::lagrange;
using interp::wezel;

std::uint32_t bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}

// lagrange_wiele at the points xs.
std::vector<float> at_points(const wezel* w, int ilosc, const std::vector<float>& xs) {
  std::vector<float> values(xs.size(), 42.0f);
  interp::lagrange_wiele(w, ilosc, xs.data(), values.data(), xs.size());
  return values;
}

// The same with the kernel of one instruction-set level.
std::vector<float> at_points(interp::isa_level level, const wezel* w, int ilosc,
                             const std::vector<float>& xs) {
  std::vector<float> values(xs.size(), 42.0f);
  interp::lagrange_wiele_at(level, w, ilosc, xs.data(), values.data(), xs.size());
  return values;
}

// The same with the table's denominators formed first, in two parts split at
// `split`, as a caller that keeps them forms them.
std::vector<float> with_denominators(interp::isa_level level, const wezel* w, int ilosc,
                                     const std::vector<float>& xs, int split) {
  std::vector<float> mianowniki(static_cast<std::size_t>(std::max(ilosc, 0)), 42.0f);
  interp::mianowniki_at(level, w, ilosc, 0, split, mianowniki.data());
  interp::mianowniki_at(level, w, ilosc, split, ilosc, mianowniki.data());
  std::vector<float> values(xs.size(), 42.0f);
  interp::lagrange_wiele_at(level, w, ilosc, mianowniki.data(), xs.data(), values.data(),
                            xs.size());
  return values;
}

// Every kernel the processor can run is tested in this process; a level it
// cannot run is skipped, saying so.
class each_level : public testing::TestWithParam<interp::isa_level> {
 protected:
  void SetUp() override {
    if (!interp::isa_supported(GetParam()))
      GTEST_SKIP() << interp::isa_name(GetParam()) << ": not supported by this processor";
  }
};

TEST(lagrange, worked_example) {
  const wezel w[] = {{0, 1}, {1, 3}, {2, 2}};
  // The parabola through the three nodes is -1.5x^2 + 3.5x + 1.
  const float expected[][2] = {{0, 1}, {1, 3}, {2, 2}, {0.5f, 2.375f}, {1.5f, 2.875f}, {3, -2}};
  for (const auto& [x, y] : expected) {
    EXPECT_EQ(lagrange(w, x, 3), y) << "x = " << x;
    EXPECT_EQ(at_points(w, 3, {x}), std::vector<float>{y}) << "x = " << x;
  }
}

TEST(lagrange, node_abscissa_gives_its_ordinate) {
  const std::vector<wezel> w = {{-3.7f, 0.1f}, {12.25f, -8.5f}, {0.3f, 7.77f}, {5, 1e-3f},
                                {-0.01f, 42},  {8.9f, -0.333f}, {-11, 2.5f},   {2.2f, 3.3f},
                                {6.6f, -6.6f}, {-7.5f, 0},      {1.1f, 1e5f},  {9.99f, -1}};
  for (const auto& node : w)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lagrange(w.data(), node[0], 12)),
              std::bit_cast<std::uint32_t>(node[1]));
}

TEST(lagrange, reproduces_a_polynomial_of_lower_degree) {
  // y = x^3 - 2x + 1 through five nodes: the quartic term vanishes.
  std::vector<wezel> w;
  for (float x : {-2.0f, -1.0f, 0.0f, 1.0f, 3.0f})
    w.push_back({x, x * x * x - 2 * x + 1});
  EXPECT_FLOAT_EQ(lagrange(w.data(), 2.0f, 5), 5.0f);
  EXPECT_FLOAT_EQ(lagrange(w.data(), -0.5f, 5), 1.875f);
}

TEST(lagrange, degenerate_counts) {
  const wezel w[] = {{4, -7.25f}, {5, 1}};
  EXPECT_EQ(lagrange(w, 3, 0), 0.0f);
  EXPECT_EQ(lagrange(w, 3, -5), 0.0f);
  EXPECT_EQ(at_points(w, 0, {3, 4}), (std::vector<float>{0, 0}));
  EXPECT_EQ(at_points(w, -5, {3}), std::vector<float>{0});
  for (float x : {-100.0f, 0.0f, 4.0f, 1e30f}) {
    EXPECT_EQ(lagrange(w, x, 1), -7.25f);
    EXPECT_EQ(at_points(w, 1, {x}), std::vector<float>{-7.25f});
  }
  float untouched = 42.0f;
  interp::lagrange_wiele(w, 2, &untouched, &untouched, 0);
  EXPECT_EQ(untouched, 42.0f);
}

TEST(lagrange, duplicate_abscissa_is_not_finite) {
  const wezel w[] = {{1, 2}, {1, 3}, {4, 5}};
  EXPECT_FALSE(std::isfinite(lagrange(w, 2.5f, 3)));
}

// Each case is one where computing the named update in float instead of
// double gives other bits; every kernel must give the double result.
TEST_P(each_level, every_update_in_double_rounded_once) {
  struct precision_case {
    literal::in_float update;
    float x;
    wezel w[3];
  };
  const precision_case cases[] = {
      {literal::in_float::licznik,
       1.075f,
       {{-2.568f, -0.484f}, {-1.389f, -2.905f}, {-0.001f, 0.167f}}},
      {literal::in_float::mianownik,
       -1.471f,
       {{2.577f, 2.587f}, {-1.424f, -2.851f}, {1.505f, 0.603f}}},
      {literal::in_float::y, -0.055f, {{1.014f, -1.84f}, {-0.193f, -2.397f}, {-1.771f, -0.104f}}},
  };
  for (const auto& c : cases) {
    const float expected = literal::lagrange(c.w, c.x, 3);
    ASSERT_NE(expected, literal::lagrange(c.w, c.x, 3, c.update))
        << "case does not tell float from double";
    EXPECT_EQ(bits(lagrange(c.w, c.x, 3)), bits(expected))
        << "update " << static_cast<int>(c.update);
    EXPECT_EQ(bits(at_points(GetParam(), c.w, 3, {c.x})[0]), bits(expected))
        << "update " << static_cast<int>(c.update);
  }
}

}  // namespace

// The NaN that the hardware itself produces (0 * infinity). When two NaNs
// with different payloads meet in a multiplication or an addition, the
// hardware keeps the one in the first operand position, and a compiler may
// order the operands of these commutative operations either way; so NaN bits
// are reproducible only when all NaNs share one pattern, as they do when every
// NaN arises from the arithmetic (number files hold no NaN).
float hardware_nan() {
  volatile float zero = 0.0f;
  return zero * std::numeric_limits<float>::infinity();
}

// A value drawn from a mix that stresses the arithmetic: ordinary values,
// signed zeros, huge and tiny (subnormal) magnitudes, infinities and NaNs,
// each special kind with probability 1/odds.
float awkward_value(std::mt19937& rng, int odds) {
  std::uniform_int_distribution<int> kind(0, odds - 1);
  std::uniform_real_distribution<float> ordinary(-60.0f, 60.0f);
  std::uniform_real_distribution<float> mantissa(1.0f, 2.0f);
  const float sign = (rng() & 1) != 0 ? -1.0f : 1.0f;
  switch (kind(rng)) {
    case 0:
      return sign * 0.0f;
    case 1:
      return sign * mantissa(rng) * 1e30f;
    case 2:
      return sign * mantissa(rng) * 1e-40f;
    case 3:
      return sign * std::numeric_limits<float>::infinity();
    case 4:
      return hardware_nan();
    case 5:
      return sign * std::numeric_limits<float>::max();
    case 6:
      return sign * mantissa(rng) * 1e15f;
    default:
      return std::ldexp(ordinary(rng), static_cast<int>(rng() % 21) - 10);
  }
}

// Every table size around the blocks of 32 nodes, and sizes around the
// blocks of 64 and 128 of the wider kernels; point counts around the run of
// 64 points that share their denominators.
TEST_P(each_level, matches_the_two_loop_form_bit_for_bit) {
  std::mt19937 rng(20261215);
  // Large tables twice: of awkward values, whose products soon overflow, and
  // of Chebyshev nodes on [-2, 2] in random order, whose products stay near
  // 1, so that every rounding in every block shows in the result.
  struct table_kind {
    int ilosc;
    bool chebyshev;
  };
  std::vector<table_kind> counts;
  for (int ilosc = 0; ilosc <= 40; ++ilosc)
    counts.insert(counts.end(), 40, {ilosc, false});
  for (int ilosc :
       {63, 64, 65, 95, 96, 97, 100, 127, 128, 129, 191, 192, 193, 255, 256, 257, 1000}) {
    counts.push_back({ilosc, false});
    counts.push_back({ilosc, true});
  }
  const std::size_t point_counts[] = {1, 2, 3, 4, 52, 63, 64, 65, 129};
  std::uniform_real_distribution<float> inside(-2.0f, 2.0f);
  for (std::size_t t = 0; t < counts.size(); ++t) {
    const auto [ilosc, chebyshev] = counts[t];
    std::vector<wezel> w(static_cast<std::size_t>(ilosc));
    // Mostly finite tables, whose results show every rounding, and some full
    // of specials.
    const int odds = std::array{20, 1000, 100000}[rng() % 3];
    for (std::size_t k = 0; k < w.size(); ++k) {
      w[k] = chebyshev ? wezel{static_cast<float>(-2 * std::cos((2.0 * static_cast<double>(k) + 1) *
                                                                std::numbers::pi / (2.0 * ilosc))),
                               inside(rng)}
                       : wezel{awkward_value(rng, odds), awkward_value(rng, odds)};
    }
    if (chebyshev)
      std::shuffle(w.begin(), w.end(), rng);
    else if (rng() % 4 == 0 && ilosc > 1)
      w[rng() % w.size()][0] = w[rng() % w.size()][0];  // a duplicate
    std::vector<float> xs(ilosc <= 300 ? point_counts[t % std::size(point_counts)] : 4);
    for (float& x : xs) {
      x = ilosc > 0 && rng() % 4 == 0 ? w[rng() % w.size()][0]
          : chebyshev                 ? inside(rng)
                                      : awkward_value(rng, odds);
    }
    const auto many = at_points(GetParam(), w.data(), ilosc, xs);
    const int split = ilosc > 0 ? static_cast<int>(rng() % static_cast<unsigned>(ilosc + 1)) : 0;
    const auto kept = with_denominators(GetParam(), w.data(), ilosc, xs, split);
    for (std::size_t q = 0; q < xs.size(); ++q) {
      const float slow = literal::lagrange(w.data(), xs[q], ilosc);
      ASSERT_EQ(bits(at_points(GetParam(), w.data(), ilosc, {xs[q]})[0]), bits(slow))
          << "one point, ilosc " << ilosc << " x " << std::hexfloat << xs[q];
      ASSERT_EQ(bits(many[q]), bits(slow))
          << "lagrange_wiele, ilosc " << ilosc << " point " << q << " of " << xs.size() << " x "
          << std::hexfloat << xs[q];
      ASSERT_EQ(bits(kept[q]), bits(slow))
          << "denominators kept, split at " << split << ", ilosc " << ilosc << " point " << q
          << " x " << std::hexfloat << xs[q];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(lagrange, each_level, testing::ValuesIn(interp::isa_levels),
                         [](const auto& level) { return interp::isa_name(level.param); });

// INTERP_ISA: a level by name, the best the processor has below a level it
// lacks, and the best of all for anything else.
TEST(isa, interp_isa_names_a_level_or_is_ignored) {
  using interp::isa_level;
  const auto best_from = [](isa_level level) {
    while (!interp::isa_supported(level))
      level = static_cast<isa_level>(static_cast<int>(level) - 1);
    return level;
  };
  const isa_level best = best_from(isa_level::avx512);
  EXPECT_EQ(interp::isa_for("sse2"), isa_level::sse2);
  EXPECT_EQ(interp::isa_for("avx2"), best_from(isa_level::avx2));
  EXPECT_EQ(interp::isa_for("avx512"), best);
  for (const char* other : {static_cast<const char*>(nullptr), "", "AVX2", "avx", "avx2 ", "x"})
    EXPECT_EQ(interp::isa_for(other), best) << (other ? other : "(unset)");
  EXPECT_EQ(interp::isa_chosen(), interp::isa_for(std::getenv("INTERP_ISA")));
}

// The kernel each call runs, by level, node count and point count: the bits
// are the same from every kernel, so only this shows a level running
// another's. Tables of up to 16 nodes run the baseline kernel, however many
// points they are evaluated at; larger ones their level's own, even at one
// point, as interp_eval evaluates them.
TEST(isa, each_level_runs_its_own_kernel) {
  using interp::isa_level;
#if defined(__x86_64__) || defined(_M_X64)
  const interp::isa_kernel sse2 = interp::lagrange_kernel_sse2;
  const interp::isa_kernel avx2 = interp::lagrange_kernel_avx2;
  const interp::isa_kernel avx512 = interp::lagrange_kernel_avx512;
#else
  const interp::isa_kernel sse2 = interp::lagrange_kernel_portable;
  const interp::isa_kernel avx2 = sse2;
  const interp::isa_kernel avx512 = sse2;
#endif
  const struct {
    isa_level level;
    int ilosc;
    std::size_t ile;
    interp::isa_kernel expected;
  } cases[] = {
      {isa_level::sse2, 4096, 52, sse2},     {isa_level::sse2, 20000, 1, sse2},
      {isa_level::avx2, 4096, 52, avx2},     {isa_level::avx2, 20000, 1, avx2},
      {isa_level::avx2, 17, 1, avx2},        {isa_level::avx2, 16, 52, sse2},
      {isa_level::avx512, 4096, 52, avx512}, {isa_level::avx512, 20000, 1, avx512},
      {isa_level::avx512, 17, 64, avx512},   {isa_level::avx512, 16, 1, sse2},
      {isa_level::avx512, 16, 100000, sse2}, {isa_level::avx512, 0, 52, sse2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(interp::isa_kernel_for(c.level, c.ilosc, c.ile), c.expected)
        << interp::isa_name(c.level) << ", " << c.ilosc << " nodes, " << c.ile << " points";
  }
}
