/*
 * Sends a request to the routine of the chosen form and brings the results to double.
 * przyczyny_formy reads the values that wartosci_formy wrote, so it runs second, on the same table
 * and points. Both directions of the name lookup share one array.
 */
#include "forms/forma.h"

#include <cstring>
#include <vector>

#include "forms/barycentric_float.h"
#include "forms/direct_double.h"
#include "forms/newton.h"

namespace interp {

namespace {

// Indexed by the code of forma, so the order here must follow the enumerators 0 to 3.
constexpr const char* nazwy[] = {"", "barycentryczna", "newton", "double"};

}  // namespace

bool forma_z_nazwy(const char* nazwa, forma& f) {
  // brak is left out, so empty text gives false instead of matching its empty name.
  for (const forma k : {forma::barycentryczna, forma::newton, forma::podwojna})
    if (std::strcmp(nazwa, nazwa_formy(k)) == 0) {
      f = k;
      return true;
    }
  return false;
}

const char* nazwa_formy(forma f) {
  return nazwy[static_cast<int>(f)];
}

void wartosci_formy(forma f, const wezel* wartxy, int ilosc, const float* punkty, double* wartosci,
                    std::size_t ile) {
  if (f == forma::podwojna) {
    lagrange_double_wiele(wartxy, ilosc, punkty, wartosci, ile);
    return;
  }
  std::vector<float> wartosci_float(ile);
  if (f == forma::barycentryczna)
    barycentryczna_wiele(wartxy, ilosc, punkty, wartosci_float.data(), ile);
  else if (f == forma::newton)
    newton_wiele(wartxy, ilosc, punkty, wartosci_float.data(), ile);
  else
    lagrange_wiele(wartxy, ilosc, punkty, wartosci_float.data(), ile);
  for (std::size_t k = 0; k < ile; ++k)
    wartosci[k] = wartosci_float[k];
}

void przyczyny_formy(const wezel* wartxy, int ilosc, const float* punkty, const double* wartosci,
                     przyczyna_formy* przyczyny, std::size_t ile) {
  // Formed once for the whole batch, as it costs a sort.
  const przyczyna_formy tabeli = przyczyna_tabeli(wartxy, ilosc);
  for (std::size_t k = 0; k < ile; ++k)
    przyczyny[k] = przyczyna_formy_w_punkcie(tabeli, punkty[k], wartosci[k]);
}

}  // namespace interp
