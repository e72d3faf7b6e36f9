// How far the computed interpolation error may stand from the true one over
// many points (error_parts.h): the Lebesgue function at each, and whether
// it is an abscissa, where the error is 0 exactly.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exact/error_parts.h"
#include "exact/lebesgue.h"

namespace interp {

double dno_interpolacji_wiele(const wezel* wartxy, int ilosc,
                              const std::vector<barycentric::scaled>& mianowniki,
                              const double* punkty, std::size_t ile, double skala) {
  if (ilosc <= 0)
    return 0.0;
  std::vector<double> lambda(ile);
  lebesgue_wiele(wartxy, ilosc, mianowniki, punkty, lambda.data(), ile);
  std::vector<double> x(static_cast<std::size_t>(ilosc));
  std::transform(wartxy, wartxy + ilosc, x.begin(), [](const wezel& w) { return w[0]; });
  std::sort(x.begin(), x.end());
  double dno = 0.0;
  for (std::size_t k = 0; k < ile; ++k) {
    // fmax passes over a NaN lambda: there is no polynomial, and no value.
    if (!std::binary_search(x.begin(), x.end(), punkty[k]))
      dno = std::fmax(dno, dno_interpolacji(ilosc, lambda[k], skala));
  }
  return dno;
}

}  // namespace interp
