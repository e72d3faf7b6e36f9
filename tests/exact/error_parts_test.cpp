// The reference function in double-double, the parts of the error
// (error_parts.h) and the Lebesgue function and constant (lebesgue.h), against
// an independent computation in multiple precision (MPFR): f from MPFR's own
// exponential, the polynomials in the Lagrange form term by term, and the
// Lebesgue constant by a zooming grid search rather than a golden section.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "exact/error_parts.h"
#include "exact/exact.h"
#include "exact/lebesgue.h"
#include "interp.h"
#include "mp_number.h"
#include "programs/table.h"
#include "study/accuracy_study.h"

namespace {

using interp::wezel;

using interp_test::mp;

mp operator-(const mp& a, const mp& b) {
  mp r;
  mpfr_sub(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

mp operator*(const mp& a, const mp& b) {
  mp r;
  mpfr_mul(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

mp operator/(const mp& a, const mp& b) {
  mp r;
  mpfr_div(r.v, a.v, b.v, MPFR_RNDN);
  return r;
}

mp& operator+=(mp& a, const mp& b) {
  mpfr_add(a.v, a.v, b.v, MPFR_RNDN);
  return a;
}

mp f_mp(double x) {
  mp t = mp(x) * mp(x) / mp(-489.0);
  mpfr_exp(t.v, t.v, MPFR_RNDN);
  mpfr_mul_2ui(t.v, t.v, 1, MPFR_RNDN);
  mpfr_sub_ui(t.v, t.v, 1, MPFR_RNDN);
  return t;
}

// |computed (hi + lo) - truth| as a double.
double error_of(double hi, double lo, const mp& truth) {
  mp e = mp(hi) - truth;
  e += mp(lo);
  return std::fabs(e.d());
}

// l_i(x) for every node, in the Lagrange form.
std::vector<mp> basis(const std::vector<wezel>& w, double x) {
  std::vector<mp> l(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    mp term(1.0);
    for (std::size_t j = 0; j < w.size(); ++j) {
      if (j != i)
        term = term * (mp(x) - mp(w[j][0])) / (mp(w[i][0]) - mp(w[j][0]));
    }
    l[i] = term;
  }
  return l;
}

double f(double p) {
  return 2.0 * std::exp((-p * p) / 489.0) - 1.0;
}

// Nodes on [-50, 50] stored as floats, each value f at the stored abscissa
// rounded to float.
std::vector<wezel> nodes(bool chebyshev, int n) {
  std::vector<wezel> w;
  for (int k = 0; k < n; ++k) {
    const auto x =
        static_cast<float>(chebyshev ? -50.0 * std::cos((2 * k + 1) * std::numbers::pi / (2 * n))
                                     : -50.0 + 100.0 * k / (n - 1));
    w.push_back({x, static_cast<float>(f(x))});
  }
  return w;
}

TEST(funkcja_dokladna, against_mpfr) {
  std::vector<double> points = {
      0.0,  -0.0,  1e-300, 3e-160, 0.5, 1.0,   18.41,
      50.0, 100.0, 584.9,  585.1,  1e6, 1e300, std::numeric_limits<double>::infinity()};
  for (int k = -600; k <= 600; ++k)
    points.push_back(static_cast<float>(k * 0.0917));  // floats across [-55, 55]
  for (int k = 0; k < 200; ++k)
    points.push_back(-60.0 + 0.6 * k + 1e-9 * k);  // doubles that are no floats
  // f's zero, 489 ln 2 squared-rooted, with the floats and doubles around it.
  const double zero = std::sqrt(489.0 * std::numbers::ln2);
  double below = zero;
  double above = zero;
  auto below_float = static_cast<float>(zero);
  auto above_float = below_float;
  for (int k = 0; k < 8; ++k) {
    points.push_back(below = std::nextafter(below, 0.0));
    points.push_back(above = std::nextafter(above, 100.0));
    points.push_back(below_float = std::nextafter(below_float, 0.0f));
    points.push_back(above_float = std::nextafter(above_float, 100.0f));
  }
  for (const double x : points) {
    const auto v = interp::funkcja_dd(x);
    const mp truth = std::isinf(x) ? mp(-1.0) : f_mp(x);
    EXPECT_LE(error_of(v.hi, v.lo, truth), 0x1p-100 * (std::fabs(truth.d()) + 1)) << "x = " << x;
    EXPECT_EQ(interp::funkcja_dokladna(x), v.hi);
  }
  EXPECT_TRUE(std::isnan(interp::funkcja_dokladna(std::numeric_limits<double>::quiet_NaN())));
}

// The three parts at a point, exactly, with the scales of their bounds.
struct exact_parts {
  mp P, P_f, dane, interpolacja;
  double skala;  // sum_i (|y_i| + |f(x_i)| + 1) |l_i(x)|
  double lebesgue;
};

exact_parts parts_mp(const std::vector<wezel>& w, double x) {
  const std::vector<mp> l = basis(w, x);
  exact_parts e{mp(0.0), mp(0.0), mp(0.0), mp(0.0), 0.0, 0.0};
  mp lambda(0.0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const mp fi = f_mp(w[i][0]);
    e.P += mp(w[i][1]) * l[i];
    e.P_f += fi * l[i];
    e.dane += (mp(w[i][1]) - fi) * l[i];
    mp a;
    mpfr_abs(a.v, l[i].v, MPFR_RNDN);
    lambda += a;
    e.skala += (std::fabs(w[i][1]) + std::fabs(fi.d()) + 1) * a.d();
  }
  e.interpolacja = e.P_f - f_mp(x);
  e.lebesgue = lambda.d();
  return e;
}

// Inside the interval (near its ends, where the equally spaced basis is
// largest, between two nodes and next to one), and outside it.
const double points[] = {-49.7f, -47.1f, -33.3f, -0.5f, 0.1,    12.5f,
                         48.04f, 49.99f, -50.5f, 53.0f, -75.0f, 120.0f};

// Equally spaced and Chebyshev nodes with f's values rounded to float, and
// the same with one node moved off f.
TEST(czesci_bledu, against_mpfr) {
  for (const bool chebyshev : {false, true}) {
    for (const bool moved : {false, true}) {
      for (const int n : {2, 3, 4, 5, 7, 11, 16, 21, 27, 31, 41, 50, 60}) {
        auto w = nodes(chebyshev, n);
        if (moved)
          w[static_cast<std::size_t>(n / 3)][1] += 0.25f;
        const std::string what = std::string(chebyshev ? "Chebyshev" : "equally spaced") +
                                 (moved ? ", a node moved" : "") + ", n = " + std::to_string(n);
        std::vector<interp::czesci_bledu> c(std::size(points));
        interp::czesci_bledu_wiele(w.data(), n, points, c.data(), c.size());
        std::vector<double> lambda(std::size(points));
        interp::lebesgue_wiele(w.data(), n, points, lambda.data(), lambda.size());
        for (std::size_t p = 0; p < c.size(); ++p) {
          const double x = points[p];
          const exact_parts e = parts_mp(w, x);
          const double n_bound = (n + 2) * 0x1p-100 * e.skala;
          const auto within = [&](double computed, const mp& truth, double extra,
                                  const char* part) {
            EXPECT_LE(error_of(computed, 0.0, truth),
                      0x1p-53 * std::fabs(truth.d()) + n_bound + extra)
                << what << ", x = " << x << ": " << part << " " << computed << ", exactly "
                << truth.d();
          };
          within(c[p].P_f, e.P_f, 0.0, "P_f");
          within(c[p].dane, e.dane, 0.0, "P - P_f");
          within(c[p].interpolacja, e.interpolacja, 0x1p-100 * (std::fabs(f(x)) + 1), "P_f - f");
          EXPECT_EQ(c[p].P, interp::dokladny(w.data(), n, x)) << what << ", x = " << x;
          EXPECT_LE(std::fabs(lambda[p] - e.lebesgue), 0x1p-52 * e.lebesgue)
              << what << ", x = " << x << ": lambda " << lambda[p] << ", exactly " << e.lebesgue;
        }
      }
    }
  }
}

// lambda in MPFR by the barycentric form (each point n operations): the
// weights 1 / |prod_{j!=i} (x_i - x_j)| once.
struct lebesgue_mp {
  std::vector<double> x;
  std::vector<mp> w;
  explicit lebesgue_mp(const std::vector<wezel>& nodes) {
    for (const wezel& node : nodes)
      x.push_back(node[0]);
    for (std::size_t i = 0; i < x.size(); ++i) {
      mp product(1.0);
      for (std::size_t j = 0; j < x.size(); ++j) {
        if (j != i)
          product = product * (mp(x[i]) - mp(x[j]));
      }
      mpfr_abs(product.v, product.v, MPFR_RNDN);
      w.push_back(mp(1.0) / product);
    }
  }
  [[nodiscard]] double at(double t) const {
    mp l(1.0);
    mp sum(0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
      mp d = mp(t) - mp(x[i]);
      mpfr_abs(d.v, d.v, MPFR_RNDN);
      l = l * d;
      sum += w[i] / d;
    }
    return (l * sum).d();
  }
  // The largest value between neighbouring abscissae: 16 steps a gap, then
  // four times 16 steps around the best point found.
  [[nodiscard]] double largest() const {
    std::vector<double> s = x;
    std::sort(s.begin(), s.end());
    double best = 1.0;
    for (std::size_t g = 1; g < s.size(); ++g) {
      double centre = s[g - 1];
      double step = (s[g] - s[g - 1]) / 16;
      double top = 1.0;
      for (int round = 0; round < 5; ++round) {
        const double from = round == 0 ? s[g - 1] : centre - step;
        const double by = round == 0 ? step : step / 8;
        for (int k = 1; k < 16; ++k) {
          const double t = from + k * by;
          if (t <= s[g - 1] || t >= s[g])
            continue;
          if (const double v = at(t); v > top) {
            top = v;
            centre = t;
          }
        }
        step = by;
      }
      best = std::max(best, top);
    }
    return best;
  }
  // The largest value on [a, b], which holds the nodes: the gaps as above,
  // then each outer stretch on a grid of 64 steps, its ends included.
  [[nodiscard]] double largest_on(double a, double b) const {
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    double best = largest();
    for (const auto& [from, to] : {std::pair{a, *lo}, std::pair{*hi, b}}) {
      for (int k = 0; k <= 64; ++k)
        best = std::max(best, at(from + (to - from) * k / 64));
    }
    return best;
  }
};

TEST(stala_lebesgue, against_mpfr) {
  for (const bool chebyshev : {false, true}) {
    for (const int n : {2, 3, 4, 5, 7, 11, 16, 21, 31, 41, 60}) {
      const auto w = nodes(chebyshev, n);
      const double truth = lebesgue_mp(w).largest();
      EXPECT_NEAR(interp::stala_lebesgue(w.data(), n), truth, 1e-6 * truth)
          << (chebyshev ? "Chebyshev" : "equally spaced") << ", n = " << n;
      // The same nodes in another order: every other one, then the rest.
      std::vector<wezel> shuffled;
      for (const int start : {1, 0}) {
        for (auto k = static_cast<std::size_t>(start); k < w.size(); k += 2)
          shuffled.push_back(w[k]);
      }
      EXPECT_NEAR(interp::stala_lebesgue(shuffled.data(), n), truth, 1e-6 * truth)
          << (chebyshev ? "Chebyshev" : "equally spaced") << ", n = " << n << ", shuffled";
    }
  }
}

// Lambda over an interval wider than the nodes, the textbooks' definition:
// for Chebyshev roots it lies at the ends, outside the nodes, near
// (2/pi)(ln n + gamma + ln(8/pi)) (2.90 for 21 nodes); equally spaced nodes
// on the interval end on it, and their Lambda lies between nodes.
TEST(stala_lebesgue, over_the_interval_against_mpfr) {
  for (const auto r : {interp::rodzina::rownoodlegle, interp::rodzina::czebyszew}) {
    for (const int n : {2, 5, 10, 20, 21, 40, 60}) {
      std::vector<wezel> w;
      ASSERT_EQ(interp::wezly_generatora(r, n, -50, 50, w), interp::odmowa::brak);
      const double truth = lebesgue_mp(w).largest_on(-50, 50);
      EXPECT_NEAR(interp::stala_lebesgue(w.data(), n, -50, 50), truth, 1e-6 * truth)
          << static_cast<int>(r) << ", n = " << n;
      // An interval given narrower than the nodes widens to hold them.
      EXPECT_NEAR(interp::stala_lebesgue(w.data(), n, 0, 0), lebesgue_mp(w).largest(),
                  1e-6 * truth);
    }
  }
  std::vector<wezel> w;
  ASSERT_EQ(interp::wezly_generatora(interp::rodzina::czebyszew, 21, -50, 50, w),
            interp::odmowa::brak);
  const double asymptote = 2 / std::numbers::pi *
                           (std::log(21.0) + std::numbers::egamma + std::log(8 / std::numbers::pi));
  EXPECT_NEAR(interp::stala_lebesgue(w.data(), 21, -50, 50), asymptote, 2e-3);
  EXPECT_NEAR(asymptote, 2.90, 5e-3);
  // Either end alone beyond the nodes.
  for (const auto& [a, b] : {std::pair{-60.0, 50.0}, std::pair{-50.0, 60.0}}) {
    const double truth = lebesgue_mp(w).largest_on(a, b);
    EXPECT_NEAR(interp::stala_lebesgue(w.data(), 21, a, b), truth, 1e-6 * truth) << a << " " << b;
  }
  EXPECT_EQ(interp::stala_lebesgue(w.data(), 21, -INFINITY, 50), INFINITY);
}

// Nodes 0, 1, ..., 6 with one gap at a time stretched fourfold, so that
// lambda's largest lies in that gap: each gap must be searched.
TEST(stala_lebesgue, every_gap_searched) {
  for (int stretched = 0; stretched < 6; ++stretched) {
    std::vector<wezel> w;
    float x = 0;
    for (int k = 0; k < 7; ++k) {
      w.push_back({x, 0});
      x += k == stretched ? 4.0F : 1.0F;
    }
    const double truth = lebesgue_mp(w).largest();
    EXPECT_NEAR(interp::stala_lebesgue(w.data(), 7), truth, 1e-6 * truth)
        << "gap " << stretched << " stretched";
  }
}

// By hand: 1 for two nodes; 1 + t - t^2 between 0 and 1 for the nodes -1, 0,
// 1, at most 5/4; the same for any three equally spaced nodes.
TEST(stala_lebesgue, by_hand) {
  const wezel two[] = {{3, 7}, {-2, 1}};
  const wezel three[] = {{-1, 0}, {0, 5}, {1, 2}};
  const wezel three_wide[] = {{2e30f, 0}, {-2e30f, 5}, {0, 2}};
  const wezel equal[] = {{1, 0}, {2, 1}, {1, 2}};
  EXPECT_EQ(interp::stala_lebesgue(two, 2), 1.0);
  EXPECT_NEAR(interp::stala_lebesgue(three, 3), 1.25, 1e-9);
  EXPECT_NEAR(interp::stala_lebesgue(three_wide, 3), 1.25, 1e-9);
  EXPECT_EQ(interp::lebesgue(three, 3, 0.5), 1.25);
  EXPECT_EQ(interp::lebesgue(three, 3, 0.0), 1.0);
  EXPECT_EQ(interp::stala_lebesgue(three, 1), 1.0);
  EXPECT_EQ(interp::stala_lebesgue(three, 0), 0.0);
  EXPECT_TRUE(std::isnan(interp::stala_lebesgue(equal, 3)));
  EXPECT_TRUE(std::isnan(interp::lebesgue(equal, 3, 0.5)));
}

// At a node each part is its value there; where no polynomial passes, NaN.
TEST(czesci_bledu, at_nodes_and_without_a_polynomial) {
  const auto w = nodes(false, 11);
  for (const wezel& node : w) {
    const auto c = interp::czesci_bledu_w_punkcie(w.data(), 11, node[0]);
    const auto fx = interp::funkcja_dd(node[0]);
    EXPECT_EQ(c.P, node[1]);
    EXPECT_EQ(c.P_f, fx.hi);
    const mp residual = mp(node[1]) - f_mp(node[0]);
    EXPECT_LE(error_of(c.dane, 0.0, residual), 0x1p-53 * std::fabs(residual.d()) + 0x1p-99);
    EXPECT_EQ(c.interpolacja, 0.0);
  }
  const wezel equal[] = {{1, 0}, {2, 1}, {1, 2}};
  const wezel infinite[] = {{1, 0}, {2, std::numeric_limits<float>::infinity()}};
  for (const auto& c : {interp::czesci_bledu_w_punkcie(equal, 3, 0.5),
                        interp::czesci_bledu_w_punkcie(infinite, 2, 0.5),
                        interp::czesci_bledu_w_punkcie(w.data(), 11, NAN)}) {
    EXPECT_TRUE(std::isnan(c.P) && std::isnan(c.P_f) && std::isnan(c.dane) &&
                std::isnan(c.interpolacja));
  }
  const auto none = interp::czesci_bledu_w_punkcie(w.data(), 0, 3.0);
  EXPECT_EQ(none.interpolacja, -interp::funkcja_dokladna(3.0));
}

// The split at the 52 rows of the shipped example, each part the largest over
// the rows. `expected` are independent figures to their last digit:
// interpolation |P_f - f|, data |P - P_f|, and lambda's largest value at the
// rows; `dominates` the largest of interpolation, data and rounding |L - P|
// (the last over the rows where L is a number).
struct split_case {
  const char* name;
  bool chebyshev;
  int n;
  float moved;  // added to the ordinate of node n / 3
  const char* interpolation;
  const char* data;
  const char* lambda;
  const char* dominates;
};

const split_case split_cases[] = {
    {"equally spaced", false, 11, 0, "0.0485", "1.3e-7", "28.7", "interpolation"},
    {"equally spaced", false, 21, 0, "8.8e-5", "6.1e-5", "9.5e3", "rounding"},
    {"equally spaced", false, 27, 0, "5.1e-7", "1.6e-3", "3.0e5", "rounding"},
    {"equally spaced", false, 31, 0, "1.1e-8", "1.5e-2", "2.9e6", "data"},
    {"equally spaced", false, 41, 0, "1.8e-13", "1.2", "6.0e8", "data"},
    {"Chebyshev", true, 21, 0, nullptr, nullptr, nullptr, "rounding"},
    {"equally spaced, a node moved by 0.5", false, 11, 0.5f, "0.0485", nullptr, nullptr, "data"},
};

// The unit of a figure's last digit: 0.0485 -> 1e-4, 6.1e-5 -> 1e-6.
double last_digit(const std::string& figure) {
  const auto e = figure.find('e');
  const std::string mantissa = figure.substr(0, e);
  const auto point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(figure.substr(e + 1));
  return std::pow(10.0, exponent - decimals);
}

// Within `units` of the third significant digit of the truth.
void expect_three_digits(double computed, double truth, const std::string& what) {
  const double unit = std::pow(10.0, std::floor(std::log10(truth)) - 2);
  EXPECT_LE(std::fabs(computed - truth), 3 * unit)
      << what << ": " << computed << ", exactly " << truth;
}

TEST(split_at_the_rows, against_mpfr_and_independent_figures) {
  std::vector<double> rows;
  const std::string path = std::string(INTERP_SOURCE_DIR) + "/examples/ppodzialu.txt";
  ASSERT_EQ(interp::read_points(path.c_str(), rows).ec, interp::read_errc::ok);
  for (const split_case& s : split_cases) {
    auto w = nodes(s.chebyshev, s.n);
    w[static_cast<std::size_t>(s.n / 3)][1] += s.moved;
    const std::string what = std::string(s.name) + ", n = " + std::to_string(s.n);
    std::vector<double> x(rows.size());
    std::transform(rows.begin(), rows.end(), x.begin(),
                   [](double p) { return static_cast<double>(interp::to_float(p)); });
    std::vector<interp::czesci_bledu> c(x.size());
    interp::czesci_bledu_wiele(w.data(), s.n, x.data(), c.data(), c.size());
    std::vector<double> lambda(x.size());
    interp::lebesgue_wiele(w.data(), s.n, x.data(), lambda.data(), lambda.size());
    double interpolation = 0, data = 0, rounding = 0, largest_lambda = 0;
    double interpolation_mp = 0, data_mp = 0, rounding_mp = 0, lambda_mp = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
      const exact_parts e = parts_mp(w, x[k]);
      interpolation = std::max(interpolation, std::fabs(c[k].interpolacja));
      data = std::max(data, std::fabs(c[k].dane));
      largest_lambda = std::max(largest_lambda, lambda[k]);
      interpolation_mp = std::max(interpolation_mp, std::fabs(e.interpolacja.d()));
      data_mp = std::max(data_mp, std::fabs(e.dane.d()));
      lambda_mp = std::max(lambda_mp, e.lebesgue);
      const double L = interp::lagrange(w.data(), static_cast<float>(x[k]), s.n);
      if (std::isfinite(L)) {
        rounding = std::max(rounding, std::fabs(L - c[k].P));
        rounding_mp = std::max(rounding_mp, std::fabs((mp(L) - e.P).d()));
      }
    }
    expect_three_digits(interpolation, interpolation_mp, what + ", interpolation");
    expect_three_digits(data, data_mp, what + ", data");
    expect_three_digits(rounding, rounding_mp, what + ", rounding");
    expect_three_digits(largest_lambda, lambda_mp, what + ", lambda at the rows");
    const struct {
      const char* figure;
      double computed;
      const char* part;
    } figures[] = {{s.interpolation, interpolation, "interpolation"},
                   {s.data, data, "data"},
                   {s.lambda, largest_lambda, "lambda at the rows"}};
    for (const auto& f : figures) {
      if (f.figure != nullptr) {
        EXPECT_NEAR(f.computed, std::stod(f.figure), last_digit(f.figure))
            << what << ", " << f.part;
      }
    }
    const double top = std::max({interpolation, data, rounding});
    const char* dominant = top == interpolation ? "interpolation"
                           : top == data        ? "data"
                                                : "rounding";
    EXPECT_STREQ(dominant, s.dominates) << what << ": interpolation " << interpolation << ", data "
                                        << data << ", rounding " << rounding;
  }
}

// The interpolation column of the line of n nodes of a family in plain
// columns.
std::string shown_interpolation(const std::string& text, bool chebyshev, int n) {
  std::string start(1, '\n');
  start.append(std::to_string(n)).push_back(' ');
  const std::size_t line = text.find(start, chebyshev ? text.find("Czebyszewa") : 0);
  if (line == std::string::npos)
    return "";
  const std::size_t from = line + start.size();
  return text.substr(from, text.find(' ', from) - from);
}

// The interpolation error against MPFR at the shipped rows, within its
// computation's bound at every row; where that bound leaves no digit of the
// largest (59 equally spaced nodes, the largest 3.8e-23 against a
// computation good to about 1e-15 there), the study shows a bound that holds
// it, and otherwise the value (41 Chebyshev nodes: 2.14e-18).
TEST(czesci_bledu, interpolation_within_its_bound_at_the_rows) {
  std::vector<double> rows;
  const std::string path = std::string(INTERP_SOURCE_DIR) + "/examples/ppodzialu.txt";
  ASSERT_EQ(interp::read_points(path.c_str(), rows).ec, interp::read_errc::ok);
  for (const auto& [r, n] :
       {std::pair{interp::rodzina::rownoodlegle, 59}, std::pair{interp::rodzina::czebyszew, 41}}) {
    std::vector<wezel> w;
    ASSERT_EQ(interp::wezly_generatora(r, n, -50, 50, w), interp::odmowa::brak);
    std::vector<double> x(rows.size());
    std::transform(rows.begin(), rows.end(), x.begin(),
                   [](double p) { return static_cast<double>(interp::to_float(p)); });
    std::vector<interp::czesci_bledu> c(x.size());
    interp::czesci_bledu_wiele(w.data(), n, x.data(), c.data(), c.size());
    std::vector<double> lambda(x.size());
    interp::lebesgue_wiele(w.data(), n, x.data(), lambda.data(), lambda.size());
    double truth = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
      const mp exact = parts_mp(w, x[k]).interpolacja;
      EXPECT_LE(error_of(c[k].interpolacja, 0.0, exact), interp::dno_interpolacji(n, lambda[k]))
          << "n = " << n << ", x = " << x[k];
      truth = std::max(truth, std::fabs(exact.d()));
    }
    const interp::badanie b =
        interp::zbadaj({.a = -50, .b = 50, .od = n, .do_ = n, .krok = 1}, rows);
    const interp::wiersz_badania& e =
        r == interp::rodzina::czebyszew ? b.czebyszew.at(0) : b.rownoodlegle.at(0);
    const std::string shown =
        shown_interpolation(interp::tekst_danych(b), r == interp::rodzina::czebyszew, n);
    const std::string line = std::to_string(n) + ": " + shown;
    if (r == interp::rodzina::rownoodlegle) {
      EXPECT_NEAR(truth, 3.8e-23, 0.05e-23);
      ASSERT_TRUE(interp::interpolacja_ograniczeniem(e));
      ASSERT_EQ(shown[0], '<') << line;
      EXPECT_LT(truth, std::stod(shown.substr(1))) << line;
      EXPECT_LE(e.interpolacja + e.dno_interpolacji, std::stod(shown.substr(1))) << line;
    } else {
      EXPECT_FALSE(interp::interpolacja_ograniczeniem(e));
      expect_three_digits(std::stod(shown), truth, line);
    }
  }
}

}  // namespace
