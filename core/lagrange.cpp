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

namespace {

// Points evaluated together: their denominators are shared.
constexpr int punkty_razem = 64;

// Denominators of the nodes i0 .. i0+n-1, each the product over j != i in
// ascending j from 1, as lagrange forms it.
void mianowniki(const wezel* wartxy, int ilosc, int i0, int n, float* mianownik) {
  double xi[blok];
  for (int k = 0; k < blok; ++k) {
    mianownik[k] = 1.0f;
    xi[k] = k < n ? wartxy[i0 + k][0] : 0.0;
  }
  for (int j = 0; j < ilosc; ++j) {
    const double xj = wartxy[j][0];
    const float wlasny = j >= i0 && j < i0 + n ? mianownik[j - i0] : 0.0f;
    for (int k = 0; k < blok; ++k)
      mianownik[k] = static_cast<float>((xi[k] - xj) * mianownik[k]);
    if (j >= i0 && j < i0 + n)
      mianownik[j - i0] = wlasny;  // node j skips its own factor
  }
}

// Numerators of the nodes i0 .. i0+n-1 at x. prefiks holds the product of
// the factors of the nodes before i0 and is carried past the block: it is the
// first part of every numerator of the block.
void liczniki(const wezel* wartxy, int ilosc, int i0, int n, double x, float& prefiks,
              float* licznik) {
  for (int k = 0; k < n; ++k) {
    licznik[k] = prefiks;
    prefiks = static_cast<float>((x - wartxy[i0 + k][0]) * prefiks);
  }
  // Inside the block node k takes the factors of the nodes after it.
  for (int jj = 1; jj < n; ++jj) {
    const double roznica = x - wartxy[i0 + jj][0];
    for (int k = 0; k < jj; ++k)
      licznik[k] = static_cast<float>(roznica * licznik[k]);
  }
  // Past the block every node takes every factor; only a whole block has
  // nodes after it.
  for (int j = i0 + n; j < ilosc; ++j) {
    const double roznica = x - wartxy[j][0];
    for (int k = 0; k < blok; ++k)
      licznik[k] = static_cast<float>(roznica * licznik[k]);
  }
}

}  // namespace

void lagrange_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                    std::size_t ile) {
  for (std::size_t p0 = 0; p0 < ile; p0 += punkty_razem) {
    const int m = static_cast<int>(std::min<std::size_t>(punkty_razem, ile - p0));
    double x[punkty_razem];
    float prefiks[punkty_razem];
    float y[punkty_razem];
    for (int p = 0; p < m; ++p) {
      x[p] = punkty[p0 + static_cast<std::size_t>(p)];
      prefiks[p] = 1.0f;
      y[p] = 0.0f;
    }
    for (int i0 = 0, n = 0; i0 < ilosc; i0 += n) {
      n = std::min(blok, ilosc - i0);
      float mianownik[blok];
      mianowniki(wartxy, ilosc, i0, n, mianownik);
      for (int p = 0; p < m; ++p) {
        float licznik[blok];
        liczniki(wartxy, ilosc, i0, n, x[p], prefiks[p], licznik);
        // Terms in ascending node order, as lagrange adds them.
        for (int k = 0; k < n; ++k) {
          const double yi = wartxy[i0 + k][1];
          y[p] = static_cast<float>(yi * licznik[k] / mianownik[k] + y[p]);
        }
      }
    }
    for (int p = 0; p < m; ++p)
      wartosci[p0 + static_cast<std::size_t>(p)] = y[p];
  }
}

}  // namespace interp
