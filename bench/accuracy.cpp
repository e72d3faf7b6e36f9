// interp_accuracy: how far interp_table's interpolated values stand from the
// reference function f(p) = 2 exp(-p*p/489) - 1, split into its three
// sources, for equally spaced and Chebyshev nodes on [-50, 50].
//
//   interp_accuracy [--dane] [ppodzialu.txt]
//
// prints a Markdown table, or with --dane plain columns for plotting: one
// block for each node kind (equally spaced, then Chebyshev), blocks separated
// by two empty lines, each line "n interpolation data rounding total
// lebesgue", and nan where a float product overflowed.
//
// Each node is f at its abscissa, both rounded to float as interp_table
// stores them, so that it sits off f, at the stored abscissa, by up to 7e-8:
// its value's rounding and its abscissa's. At each division point p, rounded
// to float as interp_table rounds it (x), with L the direct form, P the exact
// polynomial through the float nodes (exact.h) and P_f the one through f's
// exact values at the same abscissae (error_parts.h):
//   interpolation = max |P_f(x) - f(x)|,
//   data          = max |P(x) - P_f(x)|   (the node values differ from f),
//   rounding      = max |L(x) - P(x)|     (the float arithmetic),
//   total         = max |L(x) - f(p)|     (what the table shows),
// so total <= interpolation + data + rounding + |f(x) - f(p)|, the last the
// point's own rounding to float, below 4e-8 here. lebesgue is the nodes'
// Lebesgue constant (lebesgue.h), which bounds how much the nodes' distance
// from f grows into the data error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

#include "console.h"
#include "error_parts.h"
#include "interp.h"
#include "lebesgue.h"
#include "table.h"

namespace {

// As the shipped examples hold them: f at the abscissa, then both rounded to
// float.
std::vector<interp::wezel> nodes(bool chebyshev, int n) {
  std::vector<interp::wezel> wezly;
  for (int k = 0; k < n; ++k) {
    const double x = chebyshev ? -50.0 * std::cos((2 * k + 1) * std::numbers::pi / (2 * n))
                               : -50.0 + 100.0 * k / (n - 1);
    wezly.push_back({static_cast<float>(x), static_cast<float>(interp::funkcja(x))});
  }
  return wezly;
}

struct errors {
  double interpolation = 0, data = 0, rounding = 0, total = 0, lebesgue = 0;
};

// The largest, except that NaN wins: it marks overflow of a running product.
double largest(double so_far, double e) {
  return std::isnan(e) || std::isnan(so_far) ? NAN : std::fmax(so_far, e);
}

errors measure(bool chebyshev, int n, const std::vector<double>& points) {
  const auto w = nodes(chebyshev, n);
  std::vector<double> at_float(points.size());
  std::transform(points.begin(), points.end(), at_float.begin(),
                 [](double p) { return static_cast<double>(interp::to_float(p)); });
  std::vector<interp::czesci_bledu> parts(points.size());
  interp::czesci_bledu_wiele(w.data(), n, at_float.data(), parts.data(), parts.size());
  errors e;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double value = interp::lagrange(w.data(), static_cast<float>(at_float[k]), n);
    e.interpolation = std::fmax(e.interpolation, std::fabs(parts[k].interpolacja));
    e.data = std::fmax(e.data, std::fabs(parts[k].dane));
    e.rounding = largest(e.rounding, std::fabs(value - parts[k].P));
    e.total = largest(e.total, std::fabs(value - interp::funkcja(points[k])));
  }
  e.lebesgue = interp::stala_lebesgue(w.data(), n);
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
        "| wezly | n | blad interpolacji | blad danych | blad zaokraglen | blad calkowity | stala "
        "Lebesgue'a |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
  }
  for (const bool chebyshev : {false, true}) {
    const char* kind = chebyshev ? "Czebyszewa" : "rownoodlegle";
    if (dane)
      std::printf("%s# wezly %s: n interpolacja dane zaokraglenia calkowity lebesgue\n",
                  chebyshev ? "\n\n" : "", kind);
    for (int n = 5; n <= 41; n += 2) {
      const errors e = measure(chebyshev, n, points);
      if (dane) {
        std::printf("%d %.3g %.3g %.3g %.3g %.3g\n", n, e.interpolation, e.data, e.rounding,
                    e.total, e.lebesgue);
      } else {
        std::printf("| %s | %d | %.3g | %.3g | %.3g | %.3g | %.3g |\n", kind, n, e.interpolation,
                    e.data, e.rounding, e.total, e.lebesgue);
      }
    }
  }
  return interp::flush_output("interp_accuracy") ? 0 : 1;
}
