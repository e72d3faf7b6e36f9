// interp_table: the interpolating polynomial through the nodes of "wezly.txt"
// beside the reference function f(p) = 2 exp(-p*p / 489) - 1, at the 52
// division points of "ppodzialu.txt".
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console.h"
#include "interp.h"

namespace {

constexpr const char* program = "interp_table";
constexpr const char* plik = "wezly.txt";
constexpr const char* plik2 = "ppodzialu.txt";
constexpr int liczba_punktow = 52;

// The point as lagrange takes it: rounded to the nearest float, and beyond
// float's range to the largest float or infinity as the hardware rounds.
// (A plain cast of an out-of-range double is undefined.)
float to_float(double p) {
  if (!(std::fabs(p) > FLT_MAX))
    return static_cast<float>(p);
  constexpr double halfway_to_overflow = 0x1.ffffffp+127;
  return static_cast<float>(
      std::copysign(std::fabs(p) < halfway_to_overflow ? FLT_MAX : INFINITY, p));
}

}  // namespace

int main() {
  interp::binary_output();
  std::vector<interp::wezel> wezly;
  if (const auto r = interp::read_nodes(plik, wezly); r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe(plik, r));
  const int iloscwezlow = static_cast<int>(wezly.size());

  // Only the table's points are kept; a longer file is read to its end and
  // counted, for the message.
  std::vector<double> ppodzialu;
  const auto r = interp::read_numbers(plik2, ppodzialu, liczba_punktow);
  if (r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe(plik2, r));
  if (r.count != liczba_punktow) {
    return interp::report(program, std::string(plik2) + ": oczekiwano " +
                                       std::to_string(liczba_punktow) + " punktow podzialu, jest " +
                                       std::to_string(r.count));
  }

  // All 52 interpolated values in one pass, each bit for bit the value of
  // lagrange at its point.
  std::array<float, liczba_punktow> wartosci{};
  for (int i = 0; i < liczba_punktow; ++i)
    wartosci[static_cast<std::size_t>(i)] = to_float(ppodzialu[static_cast<std::size_t>(i)]);
  interp::lagrange_wiele(wezly.data(), iloscwezlow, wartosci.data(), wartosci.data(),
                         wartosci.size());

  for (int i = 0; i < liczba_punktow; ++i) {
    const double p = ppodzialu[static_cast<std::size_t>(i)];
    const double fx = 2.0 * std::exp((-p * p) / 489.0) - 1.0;
    const float wartosc = wartosci[static_cast<std::size_t>(i)];
    std::printf("%s %s %s \n", interp::format_g(p).c_str(),
                interp::format_g(static_cast<double>(wartosc)).c_str(),
                interp::format_g(fx).c_str());
    if (!interp::flush_output(program))
      return 1;
  }
  return 0;
}
