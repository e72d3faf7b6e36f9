// The node polynomial omega(x) = prod (x - x_i) and its largest on an
// interval (omega.h), against hand values and an independent computation in
// multiple precision (omega_mp.h).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "exact/omega.h"
#include "interp.h"
#include "mp_number.h"
#include "omega_mp.h"
#include "programs/power10.h"

namespace {

using interp::wezel;
using interp_test::largest_log10_mp;
using interp_test::omega_log10_mp;

std::vector<wezel> equally_spaced(int n, float a, float b) {
  std::vector<wezel> w;
  w.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    w.push_back(
        {n == 1 ? a : a + (b - a) * static_cast<float>(i) / static_cast<float>(n - 1), 0.0f});
  return w;
}

std::vector<wezel> chebyshev(int n, double a, double b) {
  std::vector<wezel> w;
  w.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    w.push_back(
        {static_cast<float>((a + b) / 2 -
                            (b - a) / 2 * std::cos((2 * k + 1) * std::numbers::pi / (2 * n))),
         0.0f});
  return w;
}

TEST(Omega, HandValues) {
  const std::vector<wezel> three{{-1.0f, 5.0f}, {0.0f, 7.0f}, {1.0f, -2.0f}};
  double v = 0.0;
  const double half = 0.5;
  interp::omega_log10_wiele(three.data(), 3, &half, &v, 1);
  // 0.5 * (0.5 - 0) * (0.5 + 1), in absolute value: 0.375.
  EXPECT_NEAR(v, std::log10(0.375), 1e-15);
  EXPECT_EQ(interp::potega10_g(v), "0.375");
  const double node = 0.0;
  interp::omega_log10_wiele(three.data(), 3, &node, &v, 1);
  EXPECT_EQ(v, -std::numeric_limits<double>::infinity());
  // x^3 - x on [-1, 1]: largest 2 / (3 sqrt 3) at x = 1 / sqrt 3; on [-2, 1]
  // it is 6, at -2.
  EXPECT_NEAR(interp::omega_najwieksze_log10(three.data(), 3), std::log10(2 / (3 * std::sqrt(3.0))),
              1e-14);
  EXPECT_NEAR(interp::omega_najwieksze_log10(three.data(), 3, -2.0, NAN), std::log10(6.0), 1e-14);
  // No nodes: the empty product, 1.
  EXPECT_EQ(interp::omega_najwieksze_log10(nullptr, 0, -1.0, 1.0), 0.0);
  // Chebyshev roots on [-1, 1]: omega = 2^(1 - n) T_n, largest 2^(1 - n)
  // (the nodes' rounding to float moves it by about n 1e-8 relatively).
  for (const int n : {5, 21, 60}) {
    const std::vector<wezel> c = chebyshev(n, -1.0, 1.0);
    EXPECT_NEAR(interp::omega_najwieksze_log10(c.data(), n, -1.0, 1.0), (1 - n) * std::log10(2.0),
                1e-5)
        << n;
  }
}

TEST(Omega, AgainstMultiplePrecision) {
  std::mt19937 random(39);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  struct set {
    const char* name;
    std::vector<wezel> nodes;
    double a, b;
  };
  std::vector<set> sets;
  for (const int n : {1, 2, 11, 31, 60, 1000}) {
    sets.push_back({"equally spaced", equally_spaced(n, -50.0f, 50.0f), -50.0, 50.0});
    sets.push_back({"Chebyshev", chebyshev(n, -50.0, 50.0), -50.0, 50.0});
  }
  sets.push_back({"Chebyshev [-1, 1]", chebyshev(21, -1.0, 1.0), -1.0, 1.0});
  std::vector<wezel> scattered;
  scattered.reserve(41);
  for (int i = 0; i < 40; ++i)
    scattered.push_back({static_cast<float>(-3 + 10.5 * unit(random)), 0.0f});
  scattered.push_back(scattered[7]);  // a repeated abscissa
  sets.push_back({"random with a repeat", scattered, -3.0, 7.5});
  for (const set& s : sets) {
    const int n = static_cast<int>(s.nodes.size());
    SCOPED_TRACE(std::string(s.name) + ", n = " + std::to_string(n));
    std::vector<double> xs;
    xs.reserve(200);
    for (int k = 0; k < 200; ++k)
      xs.push_back(s.a - 1 + (s.b - s.a + 2) * unit(random));
    std::vector<double> got(xs.size());
    interp::omega_log10_wiele(s.nodes.data(), n, xs.data(), got.data(), xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
      const double truth = omega_log10_mp(s.nodes, xs[k]);
      // 1e-13 relative in |omega| is 4.3e-14 in its log10.
      EXPECT_NEAR(got[k], truth, 5e-14 + 4e-16 * std::fabs(truth)) << "x = " << xs[k];
    }
    if (n <= 60) {
      const double largest = interp::omega_najwieksze_log10(s.nodes.data(), n, s.a, s.b);
      EXPECT_NEAR(largest, largest_log10_mp(s.nodes, s.a, s.b), 1e-13 + 4e-16 * std::fabs(largest));
    }
  }
}

TEST(Omega, LargestOutsideDoubleRange) {
  // 1000 equally spaced nodes on [-50, 50]: |omega| is beyond double's range
  // everywhere away from the nodes; its largest lies in the outer gaps.
  const std::vector<wezel> w = equally_spaced(1000, -50.0f, 50.0f);
  const double largest = interp::omega_najwieksze_log10(w.data(), 1000, -50.0, 50.0);
  double best = -std::numeric_limits<double>::infinity();
  for (int k = 1; k < 200; ++k)
    best = std::fmax(
        best, omega_log10_mp(w, w[0][0] + (w[1][0] - w[0][0]) * static_cast<double>(k) / 200.0));
  EXPECT_GT(largest, 400.0);
  EXPECT_GE(largest, best - 1e-12);
  EXPECT_LE(largest, best + 1e-5);  // the grid's step from the maximum
}

TEST(Omega, PrintedAsPercentG) {
  struct row {
    double log10;
    const char* printed;
  };
  for (const row& r : std::vector<row>{
           {std::log10(0.375), "0.375"},
           {0.0, "1"},
           {1500 + std::log10(1.234567), "1.23457e+1500"},
           {100 - 1e-9, "1e+100"},
           {-300.5, "3.16228e-301"},
           {-1000.5, "3.16228e-1001"},
           {-std::numeric_limits<double>::infinity(), "0"},
           {std::numeric_limits<double>::infinity(), "inf"},
       })
    EXPECT_EQ(interp::potega10_g(r.log10), r.printed) << r.log10;
  // Within the range of normal doubles, exactly printf's %g of 10^v.
  for (int k = 0; k < 1660; ++k) {
    const double v = -307 + 0.37 * k;
    char g[32];
    std::snprintf(g, sizeof g, "%g", std::pow(10.0, v));
    ASSERT_EQ(interp::potega10_g(v), g) << v;
  }
}

}  // namespace
