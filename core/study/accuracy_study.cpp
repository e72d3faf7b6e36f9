#include "study/accuracy_study.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <tuple>
#include <utility>

#include "exact/error_parts.h"
#include "exact/lebesgue.h"
#include "programs/table.h"
#include "read/scan.h"

namespace interp {

namespace {

// v written to 9 significant digits, then read as the reader reads it.
scan::conversion float_of_9_digits(double v, float& out) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.9g", v);
  return scan::convert<float>(text, text + length, out);
}

double abscissa(rodzina r, int k, int n, double a, double b) {
  double x =
      r == rodzina::czebyszew
          ? (a + b) / 2 - ((b - a) / 2) * std::cos(((2 * k + 1) * std::numbers::pi) / (2 * n))
          : a + ((b - a) * k) / (n - 1);
  if (std::fabs(x) < std::fabs(b - a) * 1e-12)
    x = 0;
  return x;
}

// The largest of the finite values, NaN until there is one: a row that is
// not a number has no error, and the rows that are numbers keep theirs.
double largest_finite(double so_far, double e) {
  return std::isfinite(e) ? std::fmax(so_far, e) : so_far;
}

// The smallest interval holding [a, b] and the points (as the rows take them).
std::pair<double, double> interval(double a, double b, const std::vector<double>& at) {
  for (const double x : at)
    std::tie(a, b) = std::pair{std::fmin(a, x), std::fmax(b, x)};
  return {a, b};
}

// Each point's distance from its nearest abscissa (0 on a node, where
// P_f = f exactly).
std::vector<double> from_nodes(const std::vector<wezel>& w, const std::vector<double>& at) {
  std::vector<double> x(w.size());
  std::transform(w.begin(), w.end(), x.begin(), [](const wezel& v) { return v[0]; });
  std::sort(x.begin(), x.end());
  std::vector<double> d(at.size());
  std::transform(at.begin(), at.end(), d.begin(), [&](double p) {
    const auto above = std::lower_bound(x.begin(), x.end(), p);
    double nearest = above == x.end() ? INFINITY : *above - p;
    if (above != x.begin())
      nearest = std::fmin(nearest, p - *(above - 1));
    return nearest;
  });
  return d;
}

// How much larger than 1 f is at the nodes and the points: the interpolation
// error's computation errs in proportion (dno_interpolacji).
double scale_of_f(const std::vector<wezel>& w, const std::vector<double>& points,
                  const funkcja_odniesienia& f) {
  double m = 1.0;
  for (const wezel& v : w)
    m = std::fmax(m, std::fabs(f_double(f, v[0])));
  for (const double p : points)
    m = std::fmax(m, std::fabs(f_double(f, p)));
  return m;
}

// The other form's largest |L_form - P| and |L_form - f| over its rows that
// are numbers (f at the point as given, as the direct form's total takes
// it), and the count of the others.
void measure_form(forma druga, const std::vector<wezel>& w, const std::vector<float>& at,
                  const std::vector<double>& points, const funkcja_odniesienia& f,
                  const std::vector<czesci_bledu>& parts, wiersz_badania& e) {
  std::vector<double> values(at.size());
  wartosci_formy(druga, w.data(), static_cast<int>(w.size()), at.data(), values.data(),
                 values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (std::isfinite(values[k])) {
      e.zaokraglenia_formy =
          largest_finite(e.zaokraglenia_formy, std::fabs(values[k] - parts[k].P));
      e.calkowity_formy =
          largest_finite(e.calkowity_formy, std::fabs(values[k] - f_double(f, points[k])));
    } else {
      ++e.nieliczby_formy;
    }
  }
}

wiersz_badania measure(const std::vector<wezel>& w, const std::vector<double>& points, double a,
                       double b, const funkcja_odniesienia& f, forma druga) {
  const int n = static_cast<int>(w.size());
  std::vector<float> at_float(points.size());
  std::transform(points.begin(), points.end(), at_float.begin(), to_float);
  const std::vector<double> widened(at_float.begin(), at_float.end());
  std::vector<czesci_bledu> parts(points.size());
  czesci_bledu_wiele(w.data(), n, widened.data(), parts.data(), parts.size(), f);
  const std::vector<double> distance = from_nodes(w, widened);
  std::vector<float> values(points.size());
  lagrange_wiele(w.data(), n, at_float.data(), values.data(), values.size());
  wiersz_badania e{.n = n, .zaokraglenia = NAN, .calkowity = NAN};
  e.dno_interpolacji =
      dno_interpolacji_wiele(w.data(), n, barycentric::denominators_of(w.data(), n), widened.data(),
                             widened.size(), scale_of_f(w, widened, f));
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double value = values[k];
    e.interpolacja = std::fmax(e.interpolacja, std::fabs(parts[k].interpolacja));
    e.dane = std::fmax(e.dane, std::fabs(parts[k].dane));
    e.od_wezlow = std::fmax(e.od_wezlow, distance[k]);
    if (!std::isfinite(value)) {
      ++e.nieliczby;
      continue;
    }
    e.zaokraglenia = largest_finite(e.zaokraglenia, std::fabs(value - parts[k].P));
    e.calkowity = largest_finite(e.calkowity, std::fabs(value - f_double(f, points[k])));
  }
  if (e.nieliczby > 0) {
    std::vector<przyczyna> causes(points.size());
    przyczyny_wiele(w.data(), n, at_float.data(), causes.data(), causes.size());
    for (const przyczyna c : causes)
      if (c != przyczyna::brak && (e.pierwsza == przyczyna::brak || c < e.pierwsza))
        e.pierwsza = c;
  }
  if (druga != forma::brak)
    measure_form(druga, w, at_float, points, f, parts, e);
  const auto [lo, hi] = interval(a, b, widened);
  e.lebesgue = stala_lebesgue(w.data(), n, lo, hi);
  return e;
}

}  // namespace

bool interpolacja_ograniczeniem(const wiersz_badania& e) {
  return !std::isnan(ograniczenie_interpolacji(e));
}

double ograniczenie_interpolacji(const wiersz_badania& e) {
  return interp::ograniczenie_interpolacji(e.interpolacja, e.dno_interpolacji);
}

odmowa wezly_generatora(rodzina r, int n, double a, double b, std::vector<wezel>& wezly,
                        const funkcja_odniesienia& f) {
  wezly.clear();
  std::vector<wezel> set(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = abscissa(r, k, n, a, b);
    wezel& w = set[static_cast<std::size_t>(k)];
    if (float_of_9_digits(x, w[0]) != scan::conversion::ok)
      return odmowa::poza_float;
    if (k > 0 && !(w[0] > set[static_cast<std::size_t>(k) - 1][0]))
      return odmowa::zlewaja_sie;
    // f of the abscissa before its rounding, as the generator asks the module.
    const double y = f_double(f, x);
    if (!std::isfinite(y))
      return odmowa::f_nie_liczba;
    if (float_of_9_digits(y, w[1]) != scan::conversion::ok)
      return odmowa::f_poza_float;
  }
  wezly = std::move(set);
  return odmowa::brak;
}

badanie zbadaj(const zakres_badania& z, const std::vector<double>& punkty,
               const funkcja_odniesienia& f) {
  badanie wynik;
  wynik.druga_forma = z.druga_forma;
  for (const rodzina r : {rodzina::rownoodlegle, rodzina::czebyszew}) {
    auto& rows = r == rodzina::czebyszew ? wynik.czebyszew : wynik.rownoodlegle;
    for (int n = z.od; n <= z.do_; n += z.krok) {
      std::vector<wezel> w;
      if (const odmowa o = wezly_generatora(r, n, z.a, z.b, w, f); o != odmowa::brak) {
        badanie odmowione;
        odmowione.blad = o;
        odmowione.blad_rodzina = r;
        odmowione.blad_n = n;
        return odmowione;
      }
      rows.push_back(measure(w, punkty, z.a, z.b, f, z.druga_forma));
    }
  }
  return wynik;
}

}  // namespace interp
