// The node sets and points on which the other forms are measured against P:
// the generator's recipe (accuracy_study.h), restated here so that the tests
// do not depend on the study's own code: abscissae equally spaced or at
// Chebyshev points of [a, b], values of the built-in f, each written to 9
// significant digits and read as float by the project's conversion.
#pragma once

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "interp.h"
#include "programs/table.h"
#include "read/scan.h"

namespace form_cases {

inline float nine_digits(double v) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.9g", v);
  float out = 0;
  interp::scan::convert<float>(text, text + length, out);
  return out;
}

inline double abscissa(bool chebyshev, int k, int n, double a, double b) {
  double x =
      chebyshev ? (a + b) / 2 - ((b - a) / 2) * std::cos(((2 * k + 1) * std::numbers::pi) / (2 * n))
                : a + ((b - a) * k) / (n - 1);
  if (std::fabs(x) < std::fabs(b - a) * 1e-12)
    x = 0;
  return x;
}

// With `rozciagniecie` the values are f's at x times it, so that f's shape
// on [-50, 50] can be put on any interval.
inline std::vector<interp::wezel> nodes(bool chebyshev, int n, double a, double b,
                                        double rozciagniecie = 1) {
  std::vector<interp::wezel> w(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = abscissa(chebyshev, k, n, a, b);
    w[static_cast<std::size_t>(k)] = {nine_digits(x),
                                      nine_digits(interp::funkcja(x * rozciagniecie))};
  }
  return w;
}

// The table's 52 equally spaced points of [a, b], rounded to float.
inline std::vector<float> points(double a, double b) {
  std::vector<float> p(interp::liczba_punktow);
  for (int k = 0; k < interp::liczba_punktow; ++k)
    p[static_cast<std::size_t>(k)] =
        interp::to_float(a + ((b - a) * k) / (interp::liczba_punktow - 1));
  return p;
}

}  // namespace form_cases
