#include <algorithm>

#include "interp.h"

namespace interp {

namespace {

// Nodes whose basis polynomials are built side by side. The chains of
// different nodes are independent, so a block of them hides the latency of
// each chain's multiply-round steps and lets the compiler vectorize them.
constexpr int blok = 8;

}  // namespace

float lagrange(const wezel* wartxy, float x, int ilosc) {
  float y = 0.0f;
  for (int i0 = 0; i0 < ilosc; i0 += blok) {
    const int n = std::min(blok, ilosc - i0);
    float licznik[blok];
    float mianownik[blok];
    double xi[blok];
    for (int k = 0; k < blok; ++k) {
      licznik[k] = 1.0f;
      mianownik[k] = 1.0f;
      xi[k] = k < n ? wartxy[i0 + k][0] : 0.0;
    }
    for (int j = 0; j < ilosc; ++j) {
      const double xj = wartxy[j][0];
      const double roznica = static_cast<double>(x) - xj;
      for (int k = 0; k < blok; ++k) {
        // For j == i the factor is exactly 1: multiplying by it and rounding
        // back to float leaves the product's bits as they are, so this is the
        // same as skipping j. Each update is one double product rounded once.
        const bool sam = i0 + k == j;
        licznik[k] = static_cast<float>((sam ? 1.0 : roznica) * licznik[k]);
        mianownik[k] = static_cast<float>((sam ? 1.0 : xi[k] - xj) * mianownik[k]);
      }
    }
    for (int k = 0; k < n; ++k) {
      const double yi = wartxy[i0 + k][1];
      y = static_cast<float>(yi * licznik[k] / mianownik[k] + y);
    }
  }
  return y;
}

}  // namespace interp
