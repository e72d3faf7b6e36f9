// The direct Lagrange form transcribed literally, two loops with i outside:
// the oracle that the optimized lagrange must match bit for bit, and the
// baseline it is measured against.
#pragma once

#include "interp.h"

namespace literal {

// Which of the three updates, if any, is (wrongly) computed in float: used to
// show that a test case can tell the precisions apart.
enum class in_float { none, licznik, mianownik, y };

inline float lagrange(const interp::wezel* wartxy, float x, int ilosc,
                      in_float wrong = in_float::none) {
  float y = 0.0f;
  for (int i = 0; i < ilosc; ++i) {
    float licznik = 1.0f;
    float mianownik = 1.0f;
    for (int j = 0; j < ilosc; ++j) {
      if (j == i)
        continue;
      const float xi = wartxy[i][0];
      const float xj = wartxy[j][0];
      licznik = wrong == in_float::licznik
                    ? (x - xj) * licznik
                    : static_cast<float>((static_cast<double>(x) - xj) * licznik);
      mianownik = wrong == in_float::mianownik
                      ? (xi - xj) * mianownik
                      : static_cast<float>((static_cast<double>(xi) - xj) * mianownik);
    }
    const float yi = wartxy[i][1];
    y = wrong == in_float::y
            ? yi * licznik / mianownik + y
            : static_cast<float>(static_cast<double>(yi) * licznik / mianownik + y);
  }
  return y;
}

}  // namespace literal
