// A number given by its log10 printed as %g (power10.h).
#include "programs/power10.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "programs/console.h"

namespace interp {

std::string potega10_g(double v) {
  if (std::isnan(v))
    return format_g(std::numeric_limits<double>::quiet_NaN());
  if (std::isinf(v))
    return format_g(v > 0 ? std::numeric_limits<double>::infinity() : 0.0);
  // Within %g's fixed notation, 10^v is an ordinary double.
  if (v > -5 && v < 6)
    return format_g(std::pow(10.0, v));
  const double wykladnik = std::floor(v);
  char cyfry[32];
  std::snprintf(cyfry, sizeof cyfry, "%.5e", std::pow(10.0, v - wykladnik));
  // cyfry is "d.ddddde+00", or "1.00000e+01" where the mantissa rounds up.
  std::string mantysa(cyfry, 7);
  const long long e = static_cast<long long>(wykladnik) + (std::string(cyfry + 9) == "01" ? 1 : 0);
  while (mantysa.back() == '0')
    mantysa.pop_back();
  if (mantysa.back() == '.')
    mantysa.pop_back();
  char koniec[32];
  std::snprintf(koniec, sizeof koniec, "e%c%02lld", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return mantysa + koniec;
}

}  // namespace interp
