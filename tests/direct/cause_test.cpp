// przyczyna_w_punkcie: the cause named for worked cases, each reasoned out by
// hand, and "no cause" exactly where lagrange is finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "direct/cause.h"
#include "interp.h"

namespace {

using interp::przyczyna;
using interp::wezel;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float max = std::numeric_limits<float>::max();
constexpr float half_max = max / 2;
const float above_half_max = std::nextafter(half_max, inf);

// n equally spaced nodes on [-50, 50] with the examples' ordinates
// f(p) = 2 exp(-p^2/489) - 1, stored as floats.
std::vector<wezel> equally_spaced(int n) {
  std::vector<wezel> w;
  w.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = -50.0 + 100.0 * k / (n - 1);
    w.push_back({static_cast<float>(x), static_cast<float>(2.0 * std::exp(-x * x / 489.0) - 1.0)});
  }
  return w;
}

std::vector<wezel> with(std::vector<wezel> w, wezel extra) {
  w.push_back(extra);
  return w;
}

TEST(przyczyna, worked_cases) {
  // 25 nodes 100/24 apart: the last node's denominator, 24! (100/24)^24, is
  // about 4.6e38, beyond float. At p = 50 its numerator is the same product
  // (inf / inf), while every other numerator holds the factor 50 - 50.
  // At p = 0 every numerator but the middle node's is zero.
  const auto nodes25 = equally_spaced(25);
  // 40 nodes 0.001 apart: node 0's denominator 39! 1e-117, about 2e-71, is
  // below float's smallest subnormal; at p = 1 every numerator lies between
  // 0.4 and 1.
  std::vector<wezel> close(40);
  for (std::size_t k = 0; k < close.size(); ++k)
    close[k] = {0.001f * static_cast<float>(k), 1.0f};
  // The same and two nodes at 1e15 and 2e15, whose denominators reach
  // (1e15)^40. At p = 1 no numerator passes 1e30.
  auto close_and_far = close;
  close_and_far.insert(close_and_far.end(), {{1e15f, 1.0f}, {2e15f, 1.0f}});
  const std::vector<wezel> parabola = {{0, 1}, {1, 3}, {2, 2}};
  struct case_ {
    const char* name;
    std::vector<wezel> w;
    float x;
    przyczyna expected;
  };
  const case_ cases[] = {
      {"25 equally spaced, p = -50", nodes25, -50.0f, przyczyna::przepelnienie},
      {"25 equally spaced, p = 50", nodes25, 50.0f, przyczyna::przepelnienie},
      {"25 equally spaced, p = 0", nodes25, 0.0f, przyczyna::brak},
      {"11 equally spaced, p = 48.04", equally_spaced(11), 48.04f, przyczyna::brak},
      {"a numerator (1e30)^2", parabola, 1e30f, przyczyna::przepelnienie},
      {"40 nodes 0.001 apart", close, 1.0f, przyczyna::niedomiar},
      // Node 0's numerator, 3e38 - (-3e38), is finite in double, not in float.
      {"a numerator factor beyond float", {{-3e38f, 1}, {0, 1}}, 3e38f, przyczyna::przepelnienie},
      {"equal abscissae", with(parabola, {1, 5}), 0.5f, przyczyna::ta_sama_odcieta},
      {"equal abscissae, at them", with(parabola, {1, 5}), 1.0f, przyczyna::ta_sama_odcieta},
      {"zeros of both signs", with(parabola, {-0.0f, 5}), 0.5f, przyczyna::ta_sama_odcieta},
      {"an infinite ordinate", with(parabola, {3, inf}), 0.5f, przyczyna::nieskonczone_dane},
      {"a NaN abscissa", with(parabola, {nan, 1}), 0.5f, przyczyna::nieskonczone_dane},
      {"an infinite point", parabola, -inf, przyczyna::nieskonczone_dane},
      {"a NaN point", parabola, nan, przyczyna::nieskonczone_dane},
      // One node: no products, L is the ordinate wherever it is taken.
      {"an infinite point, one node", {{0, 1}}, inf, przyczyna::brak},
      // -6e38 - 9e38: every product finite, the terms beyond float.
      {"a value beyond float", {{0, 3e38f}, {1, -3e38f}}, 3.0f, przyczyna::wartosc_poza_zakresem},
      // Priorities: the data first, then equal abscissae, then overflow.
      {"equal abscissae and an infinity", with(with(parabola, {1, 5}), {3, -inf}), 0.5f,
       przyczyna::nieskonczone_dane},
      {"overflow and underflow", close_and_far, 1.0f, przyczyna::przepelnienie},
      {"overflow and equal abscissae", with(nodes25, {0, 1}), 50.0f, przyczyna::ta_sama_odcieta},
      {"no nodes", {}, 1.0f, przyczyna::brak},
      // At float's edges, one step apart, where the value is not finite
      // either way. A numerator factor x + M/2 (M the largest float): at
      // x = M/2 it is M itself, and only the term M * M / (M/2) is beyond
      // float; at the next float up the factor lies half an ulp of M above M
      // and rounds, to even, to infinity.
      {"a numerator factor at the largest float",
       {{-half_max, 1}, {0, max}},
       half_max,
       przyczyna::wartosc_poza_zakresem},
      {"a numerator factor a step beyond",
       {{-half_max, 1}, {0, max}},
       above_half_max,
       przyczyna::przepelnienie},
      // Node 0's denominator (0 + 2^64)(0 - x2), x2 = -(M / 2^64): exactly
      // M, while node 1's term, its numerator about 2^125 over its
      // denominator 2^104, times M, is beyond float. A step further for
      // node 1, and that denominator rounds to infinity.
      {"a denominator at the largest float",
       {{0, 1}, {-0x1p64f, max}, {-max / 0x1p64f, 0}},
       -0x1p62f,
       przyczyna::wartosc_poza_zakresem},
      {"a denominator a step beyond",
       {{0, 1}, {-std::nextafter(0x1p64f, inf), max}, {-max / 0x1p64f, 0}},
       -0x1p62f,
       przyczyna::przepelnienie},
      // Node 0's denominator (0 - 2^-74)(0 + d): with d = 2^-75 it is the
      // smallest subnormal, 2^-149, and only the term 1 / 2^-149 is beyond
      // float; with d = 2^-76 it is 2^-150, which rounds, to even, to zero.
      {"a denominator at the smallest subnormal",
       {{0, 1}, {0x1p-74f, 0}, {-0x1p-75f, 0}},
       1.0f,
       przyczyna::wartosc_poza_zakresem},
      {"a denominator half of it",
       {{0, 1}, {0x1p-74f, 0}, {-0x1p-76f, 0}},
       1.0f,
       przyczyna::niedomiar},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(interp::przyczyna_w_punkcie(c.w.data(), static_cast<int>(c.w.size()), c.x),
              c.expected)
        << c.name;
  }
}

// Several causes in one call: the denominators are examined once for all.
TEST(przyczyna, at_many_points) {
  const auto nodes25 = equally_spaced(25);
  const float points[] = {0.0f, -50.0f, inf, 50.0f, 12.5f};
  przyczyna causes[std::size(points)];
  interp::przyczyny_wiele(nodes25.data(), 25, points, causes, std::size(points));
  for (std::size_t p = 0; p < std::size(points); ++p)
    EXPECT_EQ(causes[p], interp::przyczyna_w_punkcie(nodes25.data(), 25, points[p])) << points[p];
  EXPECT_EQ(causes[2], przyczyna::nieskonczone_dane);
  const wezel same[] = {{0, 1}, {0, 2}};
  interp::przyczyny_wiele(same, 2, points, causes, 2);
  EXPECT_EQ(causes[0], przyczyna::ta_sama_odcieta);
  EXPECT_EQ(causes[1], przyczyna::ta_sama_odcieta);
  // Node 2's denominator is 1e40. L(0) = 3e38; L(-1) = 3e38 (-2)(-1 - 1e20) / 1e20,
  // about 6e38, with no numerator beyond 2e20: the overflow comes first.
  const wezel wide[] = {{0, 3e38f}, {1, 0}, {1e20f, 0}};
  const float at[] = {0.0f, -1.0f};
  interp::przyczyny_wiele(wide, 3, at, causes, 2);
  EXPECT_EQ(causes[0], przyczyna::brak);
  EXPECT_EQ(causes[1], przyczyna::przepelnienie);
}

// Random small tables drawn from values that break the products: a cause is
// named exactly where lagrange is not finite.
TEST(przyczyna, named_exactly_where_lagrange_is_not_finite) {
  const float pool[] = {0.0f,   -0.0f, 1.0f,   -1.0f,  2.5f, 1e-30f, -1e-30f, 1e20f,
                        -1e20f, 3e38f, -3e38f, 1e-45f, inf,  -inf,   nan};
  std::mt19937 rng(2026);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  std::uniform_int_distribution<int> size(1, 6);
  int finite = 0;
  for (int t = 0; t < 20000; ++t) {
    std::vector<wezel> w(static_cast<std::size_t>(size(rng)));
    for (auto& node : w)
      node = {pool[pick(rng)], pool[pick(rng)]};
    const float x = pool[pick(rng)];
    const int n = static_cast<int>(w.size());
    const bool is_finite = std::isfinite(interp::lagrange(w.data(), x, n));
    finite += is_finite ? 1 : 0;
    ASSERT_EQ(interp::przyczyna_w_punkcie(w.data(), n, x) == przyczyna::brak, is_finite)
        << "table " << t;
  }
  // Both outcomes are common, or the comparison says little.
  EXPECT_GT(finite, 2000);
  EXPECT_LT(finite, 18000);
}

}  // namespace
