// dokladny against exact rational arithmetic (GMP): every float and double is
// a dyadic rational, so the polynomial through the nodes has an exact value at
// every point, and the error of the computed one can be measured exactly.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "exact/exact.h"
#include "interp.h"

namespace {

using interp::wezel;

struct exact_value {
  mpq_class p;  // P(x)
  double s;     // sum_i |y_i l_i(x)|, to a few digits: the scale of the bound
};

// The Lagrange form, term by term, in rationals.
exact_value lagrange_exact(const std::vector<wezel>& w, double x) {
  const mpq_class xq(x);
  exact_value v{0, 0.0};
  for (std::size_t i = 0; i < w.size(); ++i) {
    mpq_class term(static_cast<double>(w[i][1]));
    for (std::size_t j = 0; j < w.size(); ++j) {
      if (j != i)
        term *= (xq - static_cast<double>(w[j][0])) /
                (mpq_class(static_cast<double>(w[i][0])) - static_cast<double>(w[j][0]));
    }
    v.p += term;
    v.s += std::fabs(term.get_d());
  }
  return v;
}

// The bound the header states.
void expect_within_bound(const std::vector<wezel>& w, double x, double computed,
                         const std::string& what) {
  if (!std::isfinite(computed)) {
    ADD_FAILURE() << what << " at x = " << x << ": computed " << computed;
    return;
  }
  const exact_value e = lagrange_exact(w, x);
  const mpq_class error = abs(mpq_class(computed) - e.p);
  const double bound =
      0x1p-53 * std::fabs(e.p.get_d()) + static_cast<double>(w.size()) * 0x1p-100 * e.s;
  EXPECT_LE(error.get_d(), bound) << what << " at x = " << x << ": P = " << e.p.get_d()
                                  << ", computed " << computed;
}

double f(double p) {
  return 2.0 * std::exp((-p * p) / 489.0) - 1.0;
}

// Nodes on [-50, 50] stored as floats; ordinates f, or alternating +-1, whose
// basis polynomials cancel the most.
std::vector<wezel> nodes(bool chebyshev, int n, bool alternating) {
  std::vector<wezel> w;
  w.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = chebyshev ? -50.0 * std::cos((2 * k + 1) * std::numbers::pi / (2 * n))
                               : -50.0 + 100.0 * k / (n - 1);
    const double y = alternating ? (k % 2 == 0 ? 1.0 : -1.0) : f(x);
    w.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  return w;
}

// Inside the interval (near its ends, where the equally spaced basis is
// largest, between two nodes and next to one), and outside it.
const double points[] = {-49.7f, -47.1f, -33.3f, -0.5f, 0.1,    12.5f,
                         48.04f, 49.99f, -50.5f, 53.0f, -75.0f, 120.0f};

TEST(dokladny, against_exact_arithmetic) {
  for (const bool chebyshev : {false, true}) {
    for (const bool alternating : {false, true}) {
      for (const int n : {2, 3, 4, 5, 7, 9, 11, 16, 21, 25, 31, 40, 50, 60}) {
        const auto w = nodes(chebyshev, n, alternating);
        std::vector<double> values(std::size(points));
        interp::dokladny_wiele(w.data(), n, points, values.data(), values.size());
        for (std::size_t p = 0; p < values.size(); ++p) {
          expect_within_bound(w, points[p], values[p],
                              std::string(chebyshev ? "Chebyshev" : "equally spaced") +
                                  (alternating ? ", alternating" : ", f") +
                                  ", n = " + std::to_string(n));
        }
      }
    }
  }
}

// 40 nodes k * spacing, ordinates sin k.
std::vector<wezel> spread(float spacing, float offset = 0.0f) {
  std::vector<wezel> w(40);
  for (std::size_t k = 0; k < w.size(); ++k)
    w[k] = {offset + static_cast<float>(k) * spacing, static_cast<float>(std::sin(k))};
  return w;
}

// Tables whose products leave double's range, in both directions, and one
// whose terms differ by more than that range: P itself stays within it.
TEST(dokladny, products_beyond_double_range) {
  auto clusters = spread(1e-30f);
  const auto far = spread(1e29f, 1e30f);
  clusters.insert(clusters.end(), far.begin(), far.end());
  struct table {
    const char* name;
    std::vector<wezel> w;
    double x;
  };
  const table tables[] = {
      {"abscissae up to 4e31", spread(1e30f), 17.5e30},
      {"abscissae 1e-30 apart", spread(1e-30f), 17.5e-30},
      {"outside, far", spread(1e30f), -3e32},
      {"a cluster 1e-30 apart and one 1e29 apart", clusters, 7.5e-30},
  };
  for (const auto& t : tables) {
    const double computed = interp::dokladny(t.w.data(), static_cast<int>(t.w.size()), t.x);
    expect_within_bound(t.w, t.x, computed, t.name);
  }
}

TEST(dokladny, ordinate_at_each_node) {
  const auto w = nodes(false, 31, false);
  for (const wezel& node : w)
    EXPECT_EQ(interp::dokladny(w.data(), 31, node[0]), static_cast<double>(node[1]));
}

TEST(dokladny, no_polynomial_is_nan) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::vector<wezel>> tables = {
      {{0, 1}, {1, 2}, {1, 3}},    // equal abscissae
      {{0, 1}, {-0.0f, 2}},        // zeros of both signs are one abscissa
      {{0, 1}, {1, inf}, {2, 3}},  // an infinite ordinate
      {{0, 1}, {nan, 2}},          // a NaN abscissa
  };
  for (const auto& w : tables) {
    EXPECT_TRUE(std::isnan(interp::dokladny(w.data(), static_cast<int>(w.size()), 0.5)));
  }
  const wezel w[] = {{0, 1}, {1, 3}};
  EXPECT_TRUE(std::isnan(interp::dokladny(w, 2, std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(interp::dokladny(w, 2, std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(interp::dokladny(w, 0, 0.5), 0.0);
  EXPECT_EQ(interp::dokladny(w, 1, 7.0), 1.0);
  EXPECT_EQ(interp::dokladny(w, 2, 0.5), 2.0);
}

}  // namespace
