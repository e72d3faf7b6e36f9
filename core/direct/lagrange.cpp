#include "direct/isa.h"
#include "interp.h"

namespace interp {

void lagrange_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                    std::size_t ile) {
  lagrange_wiele_at(isa_chosen(), wartxy, ilosc, punkty, wartosci, ile);
}

void lagrange_wiele(const wezel* wartxy, int ilosc, const float* mianowniki, const float* punkty,
                    float* wartosci, std::size_t ile) {
  lagrange_wiele_at(isa_chosen(), wartxy, ilosc, mianowniki, punkty, wartosci, ile);
}

void mianowniki_lagrange(const wezel* wartxy, int ilosc, int od, int do_, float* mianowniki) {
  mianowniki_at(isa_chosen(), wartxy, ilosc, od, do_, mianowniki);
}

// One point: the prefix shared by the numerators already saves a quarter of
// the updates of the two loops.
float lagrange(const wezel* wartxy, float x, int ilosc) {
  float y = 0.0f;
  lagrange_wiele(wartxy, ilosc, &x, &y, 1);
  return y;
}

}  // namespace interp
