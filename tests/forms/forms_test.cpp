// The barycentric form, Newton's form and the direct form in double against
// P, the exact polynomial through the same float nodes (exact.h, checked
// against GMP), on the generator's node sets and the table's 52 points.
// The bounds are the forms' own, as their headers state them; the scale of
// each is taken from P too: S(x) = sum_i |y_i l_i(x)| and
// Lambda(x) = sum_i |l_i(x)|, each l_i(x) the exact polynomial through the
// unit ordinates of node i.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "exact/barycentric.h"
#include "exact/exact.h"
#include "form_cases.h"
#include "forms/barycentric_float.h"
#include "forms/direct_double.h"
#include "forms/newton.h"

namespace {

using interp::wezel;

constexpr double u = 0x1p-24;

struct form_case {
  bool chebyshev;
  int n;
  double a, b;
  double rozciagniecie = 1;  // f's argument is x times this
};

std::string name(const form_case& c) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %d on [%g, %g]",
                c.chebyshev ? "Chebyshev" : "equally spaced", c.n, c.a, c.b);
  return text;
}

std::vector<form_case> all_cases() {
  std::vector<form_case> cases;
  for (const bool chebyshev : {false, true})
    for (const int n : {5, 25, 40, 60, 2000})
      for (const auto& [a, b] : {std::pair{-50.0, 50.0}, {-1.0, 1.0}, {1000.0, 1001.0}})
        cases.push_back({chebyshev, n, a, b});
  return cases;
}

struct measured {
  std::vector<wezel> w;
  std::vector<float> x;
  std::vector<double> p, s, lambda;  // P, S and Lambda at each point
  std::vector<float> bary, newton, direct;
  std::vector<double> dbl;
};

// S and Lambda through the basis polynomials, for tables small enough.
void scales(measured& m) {
  const int n = static_cast<int>(m.w.size());
  const auto d = interp::barycentric::denominators_of(m.w.data(), n);
  const std::vector<double> xd(m.x.begin(), m.x.end());
  m.s.assign(m.x.size(), 0.0);
  m.lambda.assign(m.x.size(), 0.0);
  std::vector<wezel> unit = m.w;
  std::vector<double> l(m.x.size());
  for (std::size_t i = 0; i < unit.size(); ++i) {
    for (std::size_t j = 0; j < unit.size(); ++j)
      unit[j][1] = i == j ? 1.0f : 0.0f;
    interp::dokladny_wiele(unit.data(), n, d, xd.data(), l.data(), l.size());
    for (std::size_t k = 0; k < l.size(); ++k) {
      m.s[k] += std::fabs(l[k] * m.w[i][1]);
      m.lambda[k] += std::fabs(l[k]);
    }
  }
}

measured measure(const form_case& c) {
  measured m;
  m.w = form_cases::nodes(c.chebyshev, c.n, c.a, c.b, c.rozciagniecie);
  m.x = form_cases::points(c.a, c.b);
  const std::size_t k = m.x.size();
  const std::vector<double> xd(m.x.begin(), m.x.end());
  m.p.resize(k);
  interp::dokladny_wiele(m.w.data(), c.n, xd.data(), m.p.data(), k);
  m.bary.resize(k);
  m.newton.resize(k);
  m.direct.resize(k);
  m.dbl.resize(k);
  interp::barycentryczna_wiele(m.w.data(), c.n, m.x.data(), m.bary.data(), k);
  interp::newton_wiele(m.w.data(), c.n, m.x.data(), m.newton.data(), k);
  interp::lagrange_wiele(m.w.data(), c.n, m.x.data(), m.direct.data(), k);
  interp::lagrange_double_wiele(m.w.data(), c.n, m.x.data(), m.dbl.data(), k);
  if (c.n <= 60)
    scales(m);
  return m;
}

double largest_ordinate(const std::vector<wezel>& w) {
  double y = 0;
  for (const wezel& v : w)
    y = std::fmax(y, std::fabs(v[1]));
  return y;
}

// Higham's first-order bound for the second barycentric form, in float.
double barycentric_bound(int n, double s, double lambda, double p) {
  return (3.0 * n + 4) * u * s + (3.0 * n + 2) * u * lambda * std::fabs(p) + 0x1p-52 * std::fabs(p);
}

int count_not_finite(const std::vector<float>& v) {
  int k = 0;
  for (const float e : v)
    k += std::isfinite(e) ? 0 : 1;
  return k;
}

// Floats in [-50, 50] with 25 nodes or more overflow the direct form's
// products; the cases must show it, or they test nothing beyond it.
TEST(forms, cases_overflow_the_direct_form_in_float) {
  for (const int n : {25, 40, 60, 2000}) {
    const measured m = measure({false, n, -50, 50});
    EXPECT_GT(count_not_finite(m.direct), 0) << n;
  }
}

TEST(forms, against_exact_polynomial) {
  for (const form_case& c : all_cases()) {
    SCOPED_TRACE(name(c));
    const measured m = measure(c);
    const double y = largest_ordinate(m.w);
    for (std::size_t k = 0; k < m.x.size(); ++k) {
      SCOPED_TRACE("x = " + std::to_string(m.x[k]) + ", P = " + std::to_string(m.p[k]));
      if (std::isnan(m.p[k])) {
        // The float abscissae meet: no polynomial, no number from any form.
        EXPECT_TRUE(std::isnan(m.bary[k]) && std::isnan(m.newton[k]) && std::isnan(m.dbl[k]));
        continue;
      }
      if (std::fabs(m.p[k]) <= FLT_MAX) {
        EXPECT_TRUE(std::isfinite(m.bary[k])) << m.bary[k];
      }
      if (c.chebyshev) {
        EXPECT_LE(std::fabs(m.bary[k] - m.p[k]), 2 * c.n * u * y) << m.bary[k];
      }
      if (c.n > 60) {
        // Beyond double's range: 100^1999 on [-50, 50], 2^-2000 on [-1, 1].
        EXPECT_FALSE(std::isfinite(m.dbl[k])) << m.dbl[k];
        continue;
      }
      EXPECT_LE(std::fabs(m.bary[k] - m.p[k]), barycentric_bound(c.n, m.s[k], m.lambda[k], m.p[k]))
          << m.bary[k];
      EXPECT_LE(std::fabs(m.dbl[k] - m.p[k]),
                (2.0 * c.n + 2) * 0x1p-53 * m.s[k] + 0x1p-52 * std::fabs(m.p[k]))
          << m.dbl[k];
      EXPECT_TRUE(std::isfinite(m.newton[k])) << m.newton[k];
      if (c.n <= 5) {
        EXPECT_LE(std::fabs(m.newton[k] - m.p[k]), 8 * c.n * u * m.s[k]) << m.newton[k];
      }
    }
  }
}

// f's shape from [-50, 50] on the narrowest and the widest intervals
// whose differences float holds: only the barycentric form is made for any
// interval (its differences scaled, its weights' exponents kept apart).
TEST(forms, barycentric_on_extreme_intervals) {
  for (const double b : {1e-30, 1e38}) {
    for (const bool chebyshev : {false, true}) {
      for (const int n : {5, 25, 40, 60}) {
        const form_case c{chebyshev, n, -b, b, 50 / b};
        SCOPED_TRACE(name(c));
        const measured m = measure(c);
        for (std::size_t k = 0; k < m.x.size(); ++k) {
          EXPECT_LE(std::fabs(m.bary[k] - m.p[k]),
                    barycentric_bound(c.n, m.s[k], m.lambda[k], m.p[k]))
              << "x = " << m.x[k] << ", P = " << m.p[k] << ": " << m.bary[k];
        }
      }
    }
  }
}

}  // namespace
