#include <algorithm>

#include "interp.h"

namespace interp {

namespace {

// Nodes whose basis polynomials are built side by side. The chains of
// different nodes are independent, so a block of them hides the latency of
// each chain's multiply-and-round steps and lets the compiler vectorize them.
constexpr int blok = 32;

// One factor j for every node of the block: each update is a double product
// of float operands, rounded to float once, as in the two-loop form.
void mnoz(float* licznik, float* mianownik, const double* xi, double roznica, double xj) {
  for (int k = 0; k < blok; ++k) {
    licznik[k] = static_cast<float>(roznica * licznik[k]);
    mianownik[k] = static_cast<float>((xi[k] - xj) * mianownik[k]);
  }
}

}  // namespace

float lagrange(const wezel* wartxy, float x, int ilosc) {
  float y = 0.0f;
  for (int i0 = 0, n = 0; i0 < ilosc; i0 += n) {
    n = std::min(blok, ilosc - i0);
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
      if (j < i0 || j >= i0 + n) {
        mnoz(licznik, mianownik, xi, roznica, xj);
        continue;
      }
      // j is one of the block's own nodes: every other node takes the factor,
      // node j itself skips it.
      const float l = licznik[j - i0];
      const float m = mianownik[j - i0];
      mnoz(licznik, mianownik, xi, roznica, xj);
      licznik[j - i0] = l;
      mianownik[j - i0] = m;
    }
    for (int k = 0; k < n; ++k) {
      const double yi = wartxy[i0 + k][1];
      y = static_cast<float>(yi * licznik[k] / mianownik[k] + y);
    }
  }
  return y;
}

}  // namespace interp
