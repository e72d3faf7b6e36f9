// interp_accuracy: how far interp_table's interpolated values stand from the
// reference function f(p) = 2 exp(-p*p/489) - 1, split into the error of
// interpolation itself and the rounding error of the single-precision direct
// form, for equally spaced and Chebyshev nodes on [-50, 50].
//
//   interp_accuracy [--dane] [ppodzialu.txt]
//
// prints a Markdown table, or with --dane plain columns for plotting: one
// block for each node kind (equally spaced, then Chebyshev), blocks separated
// by two empty lines, each line "n interpolation rounding total
// interpolation-with-double-nodes", and nan where a float product overflowed.
//
// The exact polynomial P through the same float nodes is the core's
// dokladny (exact.h), whose rounding is far below float's, so
//   interpolation error = max |P(p) - f(p)|,
//   rounding error      = max |lagrange(p) - P(p)|
// over the division points p (each rounded to float, as interp_table does).
// A last column shows the interpolation error with the nodes kept in double,
// to separate what storing the nodes as floats costs; that polynomial is
// evaluated here, in long double.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

#include "console.h"
#include "exact.h"
#include "interp.h"

namespace {

double f(double p) {
  return 2.0 * std::exp((-p * p) / 489.0) - 1.0;
}

template <class T>
std::vector<std::array<T, 2>> nodes(bool chebyshev, int n) {
  std::vector<std::array<T, 2>> wezly;
  for (int k = 0; k < n; ++k) {
    const double x = chebyshev ? -50.0 * std::cos((2 * k + 1) * std::numbers::pi / (2 * n))
                               : -50.0 + 100.0 * k / (n - 1);
    wezly.push_back({static_cast<T>(x), static_cast<T>(f(x))});
  }
  return wezly;
}

long double through_double_nodes(const std::vector<std::array<double, 2>>& w, long double x) {
  long double sum = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    long double term = w[i][1];
    for (std::size_t j = 0; j < w.size(); ++j) {
      if (j != i)
        term *= (x - w[j][0]) / (static_cast<long double>(w[i][0]) - w[j][0]);
    }
    sum += term;
  }
  return sum;
}

struct errors {
  double interpolation = 0, rounding = 0, total = 0, interpolation_double = 0;
};

errors measure(bool chebyshev, int n, const std::vector<double>& points) {
  const auto w = nodes<float>(chebyshev, n);
  const auto w_double = nodes<double>(chebyshev, n);
  std::vector<double> at_float(points.size());
  std::transform(points.begin(), points.end(), at_float.begin(),
                 [](double p) { return static_cast<double>(static_cast<float>(p)); });
  std::vector<double> exact(points.size());
  interp::dokladny_wiele(w.data(), n, at_float.data(), exact.data(), exact.size());
  errors e;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double p = points[k];
    const float x = static_cast<float>(p);
    const double polynomial = exact[k];
    const double value = interp::lagrange(w.data(), x, n);
    e.interpolation = std::fmax(e.interpolation, std::fabs(polynomial - f(p)));
    e.interpolation_double =
        std::fmax(e.interpolation_double,
                  static_cast<double>(std::fabs(through_double_nodes(w_double, x) - f(p))));
    // NaN must win the maximum: it marks overflow of a running product.
    const double r = std::fabs(value - polynomial);
    e.rounding = std::isnan(r) || std::isnan(e.rounding) ? NAN : std::fmax(e.rounding, r);
    e.total =
        std::isnan(r) || std::isnan(e.total) ? NAN : std::fmax(e.total, std::fabs(value - f(p)));
  }
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  const bool dane = argc > 1 && std::strcmp(argv[1], "--dane") == 0;
  const int path_arg = dane ? 2 : 1;
  const char* path = argc > path_arg ? argv[path_arg] : "ppodzialu.txt";
  std::vector<double> points;
  if (const auto r = interp::read_numbers(path, points); r.ec != interp::read_errc::ok)
    return interp::report("interp_accuracy", interp::describe(path, r));

  if (!dane) {
    std::printf(
        "| wezly | n | blad interpolacji | blad zaokraglen | blad calkowity | blad interpolacji, "
        "wezly double |\n");
    std::printf("|---|---|---|---|---|---|\n");
  }
  for (const bool chebyshev : {false, true}) {
    const char* kind = chebyshev ? "Czebyszewa" : "rownoodlegle";
    if (dane)
      std::printf("%s# wezly %s: n interpolacja zaokraglenia calkowity interpolacja_double\n",
                  chebyshev ? "\n\n" : "", kind);
    for (int n = 5; n <= 31; n += 2) {
      const errors e = measure(chebyshev, n, points);
      if (dane) {
        std::printf("%d %.3g %.3g %.3g %.3g\n", n, e.interpolation, e.rounding, e.total,
                    e.interpolation_double);
      } else {
        std::printf("| %s | %d | %.3g | %.3g | %.3g | %.3g |\n", kind, n, e.interpolation,
                    e.rounding, e.total, e.interpolation_double);
      }
    }
  }
  return interp::flush_output("interp_accuracy") ? 0 : 1;
}
