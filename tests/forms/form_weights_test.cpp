// The other forms' edges: the barycentric weights of 10,000 nodes on wide,
// narrow, far and extreme intervals against their logarithms summed in
// double; each form at the nodes themselves; and tables without an
// interpolating polynomial, each form's value and its cause.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "form_cases.h"
#include "forms/barycentric_float.h"
#include "forms/direct_double.h"
#include "forms/form_cause.h"
#include "forms/newton.h"

namespace {

using interp::przyczyna_formy;
using interp::wezel;

// log2 |prod_{j!=i} (x_i - x_j)|, a sum of logarithms: no range to leave.
double log2_product(const std::vector<wezel>& w, std::size_t i) {
  double s = 0;
  for (std::size_t j = 0; j < w.size(); ++j) {
    if (j != i)
      s += std::log2(std::fabs(static_cast<double>(w[i][0]) - w[j][0]));
  }
  return s;
}

struct interval {
  double a, b;
  bool chebyshev_meet;  // 10,000 Chebyshev abscissae meet in float there
};

std::string name(const interval& v) {
  char text[64];
  std::snprintf(text, sizeof text, "[%g, %g]", v.a, v.b);
  return text;
}

const interval intervals[] = {{-50, 50, false},       {-1, 1, false},       {1000, 1001, true},
                              {-1e-30, 1e-30, false}, {-1e38, 1e38, false}, {1e-30, 2e-30, true}};

// Weights of ascending abscissae alternate in sign; their magnitudes
// relative to the largest are those of the logarithms, to the n roundings of
// 2^-24 of the products. Where the nodes' own spread exceeds float's
// (equally spaced: binomial coefficients), the smallest go below the normal
// floats and to 0 (unless `all_normal`); none is ever infinite or NaN.
void expect_weights(const std::vector<wezel>& w, const std::vector<float>& v, bool all_normal) {
  const std::size_t n = w.size();
  ASSERT_EQ(v.size(), n);
  std::size_t top = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_TRUE(std::isfinite(v[i])) << i;
    if (std::fabs(v[i]) > std::fabs(v[top]))
      top = i;
  }
  EXPECT_GE(std::fabs(v[top]), 1.0f);
  EXPECT_LT(std::fabs(v[top]), 2.0f);
  const double log_top = -log2_product(w, top);
  for (std::size_t i = 0; i < n; i += (i < 40 || i + 40 > n) ? 1 : 97) {
    const double relative = -log2_product(w, i) - log_top;
    if (all_normal) {
      EXPECT_EQ(std::fpclassify(v[i]), FP_NORMAL) << i;
    }
    if (relative < -152) {
      EXPECT_EQ(v[i], 0.0f) << i;
    } else if (relative > -100) {
      EXPECT_EQ(std::signbit(v[i]), (n - 1 - i) % 2 == 1) << i;
      EXPECT_NEAR(std::log2(std::fabs(v[i] / v[top])), relative,
                  2.0 * static_cast<double>(n) * 0x1p-24)
          << i;
    }
  }
}

// Nodes at subnormal distances beside others a span of 1 away: their
// factors multiply below float's normal range within a few updates, so
// their products are formed with every factor split.
TEST(form_weights, clustered_nodes) {
  std::vector<wezel> w(24);
  for (std::size_t k = 0; k < 12; ++k) {
    w[k] = {static_cast<float>(k) * 1e-40f, 1};
    w[k + 12] = {1.0f + static_cast<float>(k) / 16, 1};
  }
  const auto t = interp::wagi_barycentryczne(w.data(), static_cast<int>(w.size()));
  ASSERT_EQ(t.przyczyna, przyczyna_formy::brak);
  expect_weights(w, t.wagi, false);
}

// 10,000 nodes on wide, narrow, far and extreme intervals.
TEST(form_weights, ten_thousand_nodes_on_any_interval) {
  constexpr int n = 10000;
  for (const interval& v : intervals) {
    for (const bool chebyshev : {false, true}) {
      SCOPED_TRACE(std::string(chebyshev ? "Chebyshev on " : "equally spaced on ") + name(v));
      const auto w = form_cases::nodes(chebyshev, n, v.a, v.b);
      const auto t = interp::wagi_barycentryczne(w.data(), n);
      if (chebyshev && v.chebyshev_meet) {
        EXPECT_EQ(t.przyczyna, przyczyna_formy::ta_sama_odcieta);
        continue;
      }
      ASSERT_EQ(t.przyczyna, przyczyna_formy::brak);
      expect_weights(w, t.wagi, chebyshev);
    }
  }
}

// Where lagrange's denominators stay normal floats, the weights are their
// reciprocals, each rounded once, times one power of two: the products are
// formed by the same updates, their exponents only kept apart.
TEST(form_weights, reciprocals_of_the_direct_forms_denominators) {
  for (const interval& v : {interval{-50, 50, false}, interval{-1, 1, false}}) {
    for (const bool chebyshev : {false, true}) {
      for (const int n : {2, 5, 11, 16}) {
        SCOPED_TRACE(std::to_string(n) + " nodes on " + name(v));
        const auto w = form_cases::nodes(chebyshev, n, v.a, v.b);
        std::vector<float> d(w.size());
        interp::mianowniki_lagrange(w.data(), n, 0, n, d.data());
        const auto t = interp::wagi_barycentryczne(w.data(), n);
        ASSERT_EQ(t.wagi.size(), w.size());
        const int shift =
            std::ilogb(t.wagi[0]) - std::ilogb(static_cast<float>(1.0 / static_cast<double>(d[0])));
        for (std::size_t i = 0; i < w.size(); ++i) {
          ASSERT_EQ(std::fpclassify(d[i]), FP_NORMAL) << i;
          const auto r = static_cast<float>(1.0 / static_cast<double>(d[i]));
          EXPECT_EQ(t.wagi[i], std::ldexp(r, shift)) << i;
        }
      }
    }
  }
}

// At a node's abscissa: the barycentric form gives the ordinate exactly,
// Newton's form at x_0 only, the direct form in double within its last
// rounding, y_k D / D.
TEST(form_weights, at_the_nodes) {
  for (const interval& v : intervals) {
    for (const bool chebyshev : {false, true}) {
      for (const int n : {2, 5, 25, 60}) {
        SCOPED_TRACE(std::to_string(n) + " nodes on " + name(v));
        const auto w = form_cases::nodes(chebyshev, n, v.a, v.b);
        std::vector<float> x(w.size()), b(w.size()), nt(w.size());
        std::vector<double> d(w.size());
        for (std::size_t k = 0; k < w.size(); ++k)
          x[k] = w[k][0];
        interp::barycentryczna_wiele(w.data(), n, x.data(), b.data(), x.size());
        interp::newton_wiele(w.data(), n, x.data(), nt.data(), x.size());
        interp::lagrange_double_wiele(w.data(), n, x.data(), d.data(), x.size());
        EXPECT_EQ(nt[0], w[0][1]);
        for (std::size_t k = 0; k < w.size(); ++k) {
          EXPECT_EQ(b[k], w[k][1]) << k;
          if (std::isfinite(d[k])) {
            EXPECT_LE(std::fabs(d[k] - w[k][1]), 0x1p-52 * std::fabs(w[k][1])) << k;
          }
        }
      }
    }
  }
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct bad_table {
  const char* what;
  std::vector<wezel> w;
  przyczyna_formy cause;
};

// Every form NaN at every point, the nodes' abscissae among them, with the
// table's cause.
TEST(form_weights, tables_without_a_polynomial) {
  const bad_table tables[] = {
      {"two equal", {{1, 2}, {1, 3}}, przyczyna_formy::ta_sama_odcieta},
      {"signed zeros", {{0, 1}, {-0.0f, 1}, {2, 5}}, przyczyna_formy::ta_sama_odcieta},
      {"equal ordinates too", {{-3, 1}, {4, 2}, {7, 0}, {4, 2}}, przyczyna_formy::ta_sama_odcieta},
      {"an infinite abscissa", {{0, 1}, {inf, 1}}, przyczyna_formy::nieskonczone_dane},
      {"a NaN ordinate", {{0, 1}, {1, nan}, {2, 3}}, przyczyna_formy::nieskonczone_dane},
  };
  for (const bad_table& t : tables) {
    SCOPED_TRACE(t.what);
    const int n = static_cast<int>(t.w.size());
    EXPECT_EQ(interp::przyczyna_tabeli(t.w.data(), n), t.cause);
    std::vector<float> x{0.5f, 100.0f};
    for (const wezel& v : t.w)
      x.push_back(v[0]);
    for (const float p : x) {
      EXPECT_TRUE(std::isnan(interp::barycentryczna(t.w.data(), p, n))) << p;
      EXPECT_TRUE(std::isnan(interp::newton(t.w.data(), p, n))) << p;
      EXPECT_TRUE(std::isnan(interp::lagrange_double(t.w.data(), p, n))) << p;
      EXPECT_EQ(interp::przyczyna_formy_w_punkcie(t.cause, p, nan), t.cause);
    }
  }
}

TEST(form_weights, points_that_are_not_finite) {
  const std::vector<wezel> w{{-1, 2}, {0, 1}, {3, -4}};
  for (const float p : {inf, -inf, nan}) {
    EXPECT_TRUE(std::isnan(interp::barycentryczna(w.data(), p, 3))) << p;
    EXPECT_TRUE(std::isnan(interp::newton(w.data(), p, 3))) << p;
    EXPECT_TRUE(std::isnan(interp::lagrange_double(w.data(), p, 3))) << p;
    EXPECT_EQ(interp::przyczyna_formy_w_punkcie(przyczyna_formy::brak, p, nan),
              przyczyna_formy::nieskonczone_dane);
  }
  EXPECT_EQ(interp::przyczyna_formy_w_punkcie(przyczyna_formy::brak, 1.0f, inf),
            przyczyna_formy::poza_zakresem);
  EXPECT_EQ(interp::przyczyna_formy_w_punkcie(przyczyna_formy::brak, 1.0f, 2.0),
            przyczyna_formy::brak);
}

}  // namespace
