#include "forms/barycentric_float.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace interp {

namespace {

// Nodes whose products are formed side by side, so that the updates of
// different nodes fill the vector lanes and hide each chain's latency.
constexpr std::size_t blok_wag = 32;
// Points evaluated side by side.
constexpr std::size_t blok_punktow = 64;

// The running products of a block of nodes: each one's significand in
// [1, 2) (sign kept) after every renormalization, its binary exponent apart,
// its scaled abscissa, and whether every update stayed a normal float.
struct iloczyn {
  double x[blok_wag];
  float m[blok_wag];
  std::int32_t e[blok_wag];
  std::uint8_t normalne[blok_wag];
};

// The float's exponent and its significand in [1, 2), sign kept: exact.
inline std::int32_t rozdziel(float& m) {
  const auto b = std::bit_cast<std::uint32_t>(m);
  m = std::bit_cast<float>((b & 0x807fffffU) | 0x3f800000U);
  return static_cast<std::int32_t>((b >> 23) & 0xffU) - 127;
}

// One update by the factor d (nonzero, finite) whatever its size: the
// double's significand and exponent apart (exact), the significands
// multiplied in double and rounded to float once.
inline void mnoz_dokladnie(float& m, std::int32_t& e, double d) {
  const auto b = std::bit_cast<std::uint64_t>(d);
  const double md = std::bit_cast<double>((b & 0x800fffffffffffffULL) | 0x3ff0000000000000ULL);
  m = static_cast<float>(static_cast<double>(m) * md);
  e += static_cast<std::int32_t>((b >> 52) & 0x7ffU) - 1023 + rozdziel(m);
}

// Factors between renormalizations. The scaled factors are below 8 in
// magnitude, so from [1, 2) four of them stay below 2^13; and a product
// still at least 2^-117 after four was at least 2^-126, a normal float, after
// each of them. Every update is then rounded exactly as mnoz_dokladnie
// rounds it, since scaling by a power of two commutes with rounding.
constexpr std::size_t krok_normalizacji = 4;
constexpr std::int32_t najmniejszy_wykladnik = -117;

// The factors of j in [j0, j1) in groups of krok_normalizacji, each group
// followed by a renormalization. With `sam` the range holds the block's own
// nodes, whose factor with itself (the one zero difference: the abscissae
// are distinct) is taken as 1, which changes nothing. All blok_wag lanes are
// updated, so that the loops vectorize; lanes beyond the table's nodes are
// discarded.
template <bool sam>
void czynniki(const double* xs, std::size_t j0, std::size_t j1, iloczyn& p) {
  for (std::size_t g = j0; g < j1; g += krok_normalizacji) {
    const std::size_t koniec = std::min(j1, g + krok_normalizacji);
    for (std::size_t j = g; j < koniec; ++j) {
      const double xj = xs[j];
      for (std::size_t k = 0; k < blok_wag; ++k) {
        double d = p.x[k] - xj;
        if constexpr (sam)
          d += static_cast<double>(d == 0);  // branch-free: 1 where d is 0
        p.m[k] = static_cast<float>(static_cast<double>(p.m[k]) * d);
      }
    }
    for (std::size_t k = 0; k < blok_wag; ++k) {
      const std::int32_t w = rozdziel(p.m[k]);
      p.normalne[k] &= static_cast<std::uint8_t>(w >= najmniejszy_wykladnik);
      p.e[k] += w;
    }
  }
}

// The block's products over all j, ascending.
void iloczyny(const double* xs, std::size_t n, std::size_t od, iloczyn& p) {
  const std::size_t do_ = std::min(n, od + blok_wag);
  czynniki<false>(xs, 0, od, p);
  czynniki<true>(xs, od, do_, p);
  czynniki<false>(xs, do_, n, p);
}

// A node whose fast product left the normal floats, again with every factor
// split (nodes closer than about 2^-29 of the span, four in a row).
void iloczyn_dokladny(const double* xs, std::size_t n, std::size_t i, float& m, std::int32_t& e) {
  m = 1.0f;
  e = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (j != i)
      mnoz_dokladnie(m, e, xs[i] - xs[j]);
  }
}

// The power of two c in (span/8, span/4] of the abscissae, as 1/c.
double skala_punktu(const wezel* w, std::size_t n) {
  float lo = w[0][0];
  float hi = w[0][0];
  for (std::size_t i = 1; i < n; ++i) {
    lo = std::min(lo, w[i][0]);
    hi = std::max(hi, w[i][0]);
  }
  const double cwierc = (static_cast<double>(hi) - lo) / 4;
  if (!(cwierc > 0))
    return 1.0;
  int k = 0;
  std::frexp(cwierc, &k);  // cwierc in [2^(k-1), 2^k)
  return std::ldexp(1.0, 1 - k);
}

}  // namespace

tabela_barycentryczna wagi_barycentryczne(const wezel* wartxy, int ilosc) {
  tabela_barycentryczna t;
  t.przyczyna = przyczyna_tabeli(wartxy, ilosc);
  if (t.przyczyna != przyczyna_formy::brak || ilosc <= 0)
    return t;
  const auto n = static_cast<std::size_t>(ilosc);
  t.skala = skala_punktu(wartxy, n);
  std::vector<double> xs(n);
  for (std::size_t i = 0; i < n; ++i)
    xs[i] = wartxy[i][0] * t.skala;  // exact: a power of two
  std::vector<float> r(n);
  std::vector<std::int32_t> e(n);
  iloczyn p{};
  for (std::size_t od = 0; od < n; od += blok_wag) {
    const std::size_t ile = std::min(blok_wag, n - od);
    for (std::size_t k = 0; k < blok_wag; ++k)
      p.x[k] = xs[od + std::min(k, ile - 1)];
    std::fill(p.m, p.m + blok_wag, 1.0f);
    std::fill(p.e, p.e + blok_wag, 0);
    std::fill(p.normalne, p.normalne + blok_wag, std::uint8_t{1});
    iloczyny(xs.data(), n, od, p);
    for (std::size_t k = 0; k < ile; ++k) {
      if (p.normalne[k] == 0)
        iloczyn_dokladny(xs.data(), n, od + k, p.m[k], p.e[k]);
      // 1/m in (1/2, 1]: doubled into [1, 2) unless it is 1, exactly.
      const auto q = static_cast<float>(1.0 / static_cast<double>(p.m[k]));
      const bool jeden = std::fabs(q) == 1.0f;
      r[od + k] = jeden ? q : 2 * q;
      e[od + k] = -p.e[k] - (jeden ? 0 : 1);
    }
  }
  const std::int32_t najwiekszy = *std::max_element(e.begin(), e.end());
  t.wagi.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    t.wagi[i] = std::ldexp(r[i], static_cast<int>(e[i] - najwiekszy));
  return t;
}

void barycentryczna_wiele(const wezel* wartxy, int ilosc, const tabela_barycentryczna& tabela,
                          const float* punkty, float* wartosci, std::size_t ile) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  if (ilosc <= 0 || tabela.przyczyna != przyczyna_formy::brak) {
    std::fill(wartosci, wartosci + ile, ilosc <= 0 ? 0.0f : nan);
    return;
  }
  const auto n = static_cast<std::size_t>(ilosc);
  const double s = tabela.skala;
  for (std::size_t od = 0; od < ile; od += blok_punktow) {
    const std::size_t m = std::min(blok_punktow, ile - od);
    double x[blok_punktow];
    float licznik[blok_punktow] = {};
    float mianownik[blok_punktow] = {};
    std::int32_t wezel_w_punkcie[blok_punktow];
    for (std::size_t k = 0; k < m; ++k) {
      x[k] = punkty[od + k];
      wezel_w_punkcie[k] = -1;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double xi = wartxy[i][0];
      const double yi = wartxy[i][1];
      const double vi = tabela.wagi[i];
      for (std::size_t k = 0; k < m; ++k) {
        const double roznica = (x[k] - xi) * s;
        const auto t = static_cast<float>(vi / roznica);
        licznik[k] = static_cast<float>(static_cast<double>(t) * yi + licznik[k]);
        mianownik[k] = static_cast<float>(static_cast<double>(mianownik[k]) + t);
        wezel_w_punkcie[k] = roznica == 0 ? static_cast<std::int32_t>(i) : wezel_w_punkcie[k];
      }
    }
    for (std::size_t k = 0; k < m; ++k) {
      const float l = static_cast<float>(static_cast<double>(licznik[k]) / mianownik[k]);
      const std::int32_t w = wezel_w_punkcie[k];
      wartosci[od + k] =
          !std::isfinite(x[k]) ? nan : (w >= 0 ? wartxy[static_cast<std::size_t>(w)][1] : l);
    }
  }
}

void barycentryczna_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                          std::size_t ile) {
  barycentryczna_wiele(wartxy, ilosc, wagi_barycentryczne(wartxy, ilosc), punkty, wartosci, ile);
}

float barycentryczna(const wezel* wartxy, float x, int ilosc) {
  float y = 0.0f;
  barycentryczna_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
