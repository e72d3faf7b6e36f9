// The kernel of lagrange_wiele (interp.h), built once per instruction-set
// level, and for the page's module with WebAssembly's 128-bit SIMD, with
// INTERP_KERNEL naming it, and INTERP_BLOK_MIN and INTERP_BLOK its narrowest
// and widest blocks.
//
// Every update is a double product of float operands, rounded to float once;
// the width of the vectors changes the order of nothing but independent
// chains, so every level gives the same bits, as long as the build keeps
// floating-point contraction off.
#include "direct/lagrange_kernel.h"

#if defined(__wasm_simd128__)
// The page's module, the only copy built for WebAssembly; these functions are
// static.
#include <wasm_simd128.h>
#endif

#ifndef INTERP_KERNEL
#error "INTERP_KERNEL names the kernel this copy builds"
#endif

namespace interp {

namespace {

// blok: the nodes whose basis polynomials are built side by side. The chains
// of different nodes are independent, so a block of them fills the vectors
// and hides the latency of each multiply-and-round step; the loops run over
// the whole block, so a table smaller than the widest block takes the
// smallest block that holds it.
constexpr int najmniejszy_blok = INTERP_BLOK_MIN;
constexpr int najwiekszy_blok = INTERP_BLOK;

// Points evaluated together: their denominators are shared.
constexpr int punkty_razem = 64;

// The abscissa and the ordinate of node j. The index is widened first: a
// table may hold up to INT_MAX nodes.
float odcieta(const float* xy, int j) {
  return xy[2 * static_cast<std::ptrdiff_t>(j)];
}
float rzedna(const float* xy, int j) {
  return xy[2 * static_cast<std::ptrdiff_t>(j) + 1];
}

constexpr int mniejsza(int a, int b) {
  return a < b ? a : b;
}

// The updates of a block. Each multiplies floats by doubles in double and
// rounds each product to float once; a block's lanes are independent chains,
// so how many go at once changes no bit.
#if defined(__wasm_simd128__)
// WebAssembly's 128-bit SIMD, spelled out: clang 14 vectorizes the plain
// loops below but rounds their products to float one lane at a time, which
// leaves them slower than scalar code.

// Four floats times four doubles, the factors of the lower two (dol) and of
// the upper two (gora).
v128_t razy(v128_t cztery, v128_t dol, v128_t gora) {
  dol = wasm_f64x2_mul(dol, wasm_f64x2_promote_low_f32x4(cztery));
  gora =
      wasm_f64x2_mul(gora, wasm_f64x2_promote_low_f32x4(wasm_i64x2_shuffle(cztery, cztery, 1, 1)));
  return wasm_i64x2_shuffle(wasm_f32x4_demote_f64x2_zero(dol), wasm_f32x4_demote_f64x2_zero(gora),
                            0, 2);
}

// mianownik[k] times (xi[k] - xj) for every k of the block, the difference in
// double.
template <int blok>
void pomnoz_roznice(float* mianownik, const double* xi, double xj) {
  const v128_t odjemnik = wasm_f64x2_splat(xj);
  for (int k = 0; k < blok; k += 4) {
    const v128_t dol = wasm_f64x2_sub(wasm_v128_load(xi + k), odjemnik);
    const v128_t gora = wasm_f64x2_sub(wasm_v128_load(xi + k + 2), odjemnik);
    wasm_v128_store(mianownik + k, razy(wasm_v128_load(mianownik + k), dol, gora));
  }
}

// licznik[k] times roznica for k < n. licznik holds a whole block, a multiple
// of four floats, every one of them set: the last vector is read whole and
// its lanes from n on are kept.
void pomnoz(float* licznik, int n, double roznica) {
  const v128_t czynnik = wasm_f64x2_splat(roznica);
  int k = 0;
  for (; k + 4 <= n; k += 4)
    wasm_v128_store(licznik + k, razy(wasm_v128_load(licznik + k), czynnik, czynnik));
  if (k < n) {
    const v128_t stare = wasm_v128_load(licznik + k);
    const v128_t nowe = wasm_i32x4_gt(wasm_i32x4_splat(n - k), wasm_i32x4_make(0, 1, 2, 3));
    wasm_v128_store(licznik + k, wasm_v128_bitselect(razy(stare, czynnik, czynnik), stare, nowe));
  }
}

// licznik[k] times roznica over the whole block.
template <int blok>
void pomnoz_blok(float* licznik, double roznica) {
  pomnoz(licznik, blok, roznica);
}
#else
// Elsewhere plain loops, which the compiler vectorizes for each level.
template <int blok>
void pomnoz_roznice(float* mianownik, const double* xi, double xj) {
  for (int k = 0; k < blok; ++k)
    mianownik[k] = static_cast<float>((xi[k] - xj) * mianownik[k]);
}

void pomnoz(float* licznik, int n, double roznica) {
  for (int k = 0; k < n; ++k)
    licznik[k] = static_cast<float>(roznica * licznik[k]);
}

// A loop of a constant count, which the compiler unrolls into whole vectors.
template <int blok>
void pomnoz_blok(float* licznik, double roznica) {
  for (int k = 0; k < blok; ++k)
    licznik[k] = static_cast<float>(roznica * licznik[k]);
}
#endif

// Denominators of the nodes i0 .. i0+n-1, each the product over j != i in
// ascending j from 1, as the two loops form it.
template <int blok>
void mianowniki(const float* xy, int ilosc, int i0, int n, float* mianownik) {
  double xi[blok];
  for (int k = 0; k < blok; ++k) {
    mianownik[k] = 1.0f;
    xi[k] = k < n ? odcieta(xy, i0 + k) : 0.0;
  }
  for (int j = 0; j < ilosc; ++j) {
    const double xj = odcieta(xy, j);
    const float wlasny = j >= i0 && j < i0 + n ? mianownik[j - i0] : 0.0f;
    pomnoz_roznice<blok>(mianownik, xi, xj);
    if (j >= i0 && j < i0 + n)
      mianownik[j - i0] = wlasny;  // node j skips its own factor
  }
}

// Numerators of the nodes i0 .. i0+n-1 at x. prefiks holds the product of
// the factors of the nodes before i0 and is carried past the block: it is the
// first part of every numerator of the block.
template <int blok>
void liczniki(const float* xy, int ilosc, int i0, int n, double x, float& prefiks, float* licznik) {
  for (int k = 0; k < n; ++k) {
    licznik[k] = prefiks;
    prefiks = static_cast<float>((x - odcieta(xy, i0 + k)) * prefiks);
  }
#if defined(__wasm_simd128__)
  // The lanes of a last, partial block that hold no node, which pomnoz reads.
  for (int k = n; k < blok; ++k)
    licznik[k] = 0.0f;
#endif
  // Inside the block node k takes the factors of the nodes after it.
  for (int jj = 1; jj < n; ++jj)
    pomnoz(licznik, jj, x - odcieta(xy, i0 + jj));
  // Past the block every node takes every factor; only a whole block has
  // nodes after it.
  for (int j = i0 + n; j < ilosc; ++j)
    pomnoz_blok<blok>(licznik, x - odcieta(xy, j));
}

// Denominators are formed by mianowniki above for a run of points, or taken
// from `gotowe`, the table's own (mianowniki_od's): the same floats either
// way, since each is its own chain in ascending j whatever block it is formed
// in.
template <int blok>
void policz(const float* xy, int ilosc, const float* gotowe, const float* punkty, float* wartosci,
            std::size_t ile) {
  for (std::size_t p0 = 0; p0 < ile; p0 += punkty_razem) {
    const int m = ile - p0 < punkty_razem ? static_cast<int>(ile - p0) : punkty_razem;
    double x[punkty_razem];
    float prefiks[punkty_razem];
    float y[punkty_razem];
    for (int p = 0; p < m; ++p) {
      x[p] = punkty[p0 + static_cast<std::size_t>(p)];
      prefiks[p] = 1.0f;
      y[p] = 0.0f;
    }
    for (int i0 = 0, n = 0; i0 < ilosc; i0 += n) {
      n = mniejsza(blok, ilosc - i0);
      float mianownik[blok];
      if (gotowe != nullptr) {
        for (int k = 0; k < blok; ++k)
          mianownik[k] = k < n ? gotowe[i0 + k] : 1.0f;
      } else {
        mianowniki<blok>(xy, ilosc, i0, n, mianownik);
      }
      for (int p = 0; p < m; ++p) {
        float licznik[blok];
        liczniki<blok>(xy, ilosc, i0, n, x[p], prefiks[p], licznik);
        // Terms in ascending node order, as the two loops add them.
        for (int k = 0; k < n; ++k) {
          const double yi = rzedna(xy, i0 + k);
          y[p] = static_cast<float>(yi * licznik[k] / mianownik[k] + y[p]);
        }
      }
    }
    for (int p = 0; p < m; ++p)
      wartosci[p0 + static_cast<std::size_t>(p)] = y[p];
  }
}

// The denominators of the nodes od .. do_-1, into wynik[od .. do_-1].
template <int blok>
void mianowniki_od(const float* xy, int ilosc, int od, int do_, float* wynik) {
  for (int i0 = od, n = 0; i0 < do_; i0 += n) {
    n = mniejsza(blok, do_ - i0);
    float mianownik[blok];
    mianowniki<blok>(xy, ilosc, i0, n, mianownik);
    for (int k = 0; k < n; ++k)
      wynik[i0 + k] = mianownik[k];
  }
}

// Calls licz.template operator()<blok>() with the block for a table of ilosc
// nodes: the smallest from najmniejszy_blok that holds it, at most the widest.
template <int blok, typename F>
void z_blokiem(int ilosc, F licz) {
  if constexpr (blok < najwiekszy_blok) {
    if (ilosc > blok)
      return z_blokiem<2 * blok>(ilosc, licz);
  }
  licz.template operator()<blok>();
}

}  // namespace

INTERP_KERNEL_DECLARE(INTERP_KERNEL) {
  z_blokiem<najmniejszy_blok>(
      ilosc, [&]<int blok>() { policz<blok>(xy, ilosc, mianowniki, punkty, wartosci, ile); });
}

INTERP_DENOMINATORS_DECLARE(INTERP_KERNEL) {
  z_blokiem<najmniejszy_blok>(
      ilosc, [&]<int blok>() { mianowniki_od<blok>(xy, ilosc, od, do_, mianowniki); });
}

}  // namespace interp
