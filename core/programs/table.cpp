/*
 * Builds and prints the comparison table. Points are read as doubles and rounded to float only for
 * the interpolation, while the reference function and the first column use the unrounded value.
 * wypisz_tabele drives the run and relies on read_points for the exact number of points, which
 * wartosci indexes without a check.
 */
#include "programs/table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "programs/console.h"

namespace interp {

float to_float(double p) {
  // The negated test also sends a NaN, whose comparison is false, to the plain cast.
  if (!(std::fabs(p) > FLT_MAX))
    return static_cast<float>(p);
  // Midway between FLT_MAX and 2^128: 3.4028235e38 lies below it and becomes FLT_MAX, 3.5e38
  // becomes an infinity, and so does the exact midpoint, as the test is strict.
  constexpr double halfway_to_overflow = 0x1.ffffffp+127;
  return static_cast<float>(
      std::copysign(std::fabs(p) < halfway_to_overflow ? FLT_MAX : INFINITY, p));
}

namespace {

read_result exactly_the_table_points(read_result r, std::vector<double>& ppodzialu) {
  if (r.ec == read_errc::ok && r.count != liczba_punktow) {
    ppodzialu.clear();
    r.ec = read_errc::wrong_count;
  }
  return r;
}

}  // namespace

read_result read_points(std::FILE* in, std::vector<double>& ppodzialu) {
  return exactly_the_table_points(read_numbers(in, ppodzialu, liczba_punktow), ppodzialu);
}

read_result read_points(const char* path, std::vector<double>& ppodzialu) {
  return exactly_the_table_points(read_numbers(path, ppodzialu, liczba_punktow), ppodzialu);
}

std::array<float, liczba_punktow> wartosci(const std::vector<wezel>& wezly,
                                           const std::vector<double>& ppodzialu) {
  std::array<float, liczba_punktow> w{};
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = to_float(ppodzialu[i]);
  // w holds the points going in and the values coming out, so lagrange_wiele must accept one array
  // for both.
  lagrange_wiele(wezly.data(), static_cast<int>(wezly.size()), w.data(), w.data(), w.size());
  return w;
}

std::string wiersz(double p, float wartosc) {
  return wiersz(p, wartosc, funkcja(p));
}

std::string wiersz(double p, float wartosc, double f_p) {
  return format_g(p) + ' ' + format_g(static_cast<double>(wartosc)) + ' ' + format_g(f_p) + " \n";
}

int wypisz_tabele(const char* program, const funkcja_odniesienia& f, forma druga) {
  std::vector<wezel> wezly;
  if (const auto r = read_nodes(table_nodes_file, wezly); r.ec != read_errc::ok)
    return report(program, describe(table_nodes_file, r));
  std::vector<double> ppodzialu;
  if (const auto r = read_points(table_points_file, ppodzialu); r.ec != read_errc::ok)
    return report(program, describe(table_points_file, r));
  std::vector<std::string> rows;
  if (druga == forma::brak) {
    const auto wartosc = wartosci(wezly, ppodzialu);
    for (std::size_t i = 0; i < wartosc.size(); ++i)
      rows.push_back(wiersz(ppodzialu[i], wartosc[i], f_double(f, ppodzialu[i])));
  } else {
    // These forms give doubles, so the row is joined here: wiersz takes a float and would round
    // the value.
    std::vector<float> at(ppodzialu.size());
    std::transform(ppodzialu.begin(), ppodzialu.end(), at.begin(), to_float);
    std::vector<double> wartosc(at.size());
    wartosci_formy(druga, wezly.data(), static_cast<int>(wezly.size()), at.data(), wartosc.data(),
                   at.size());
    for (std::size_t i = 0; i < wartosc.size(); ++i)
      rows.push_back(format_g(ppodzialu[i]) + ' ' + format_g(wartosc[i]) + ' ' +
                     format_g(f_double(f, ppodzialu[i])) + " \n");
  }
  // Printing starts only when all rows are built, and stops at the first failed flush.
  for (const std::string& row : rows) {
    std::fputs(row.c_str(), stdout);
    if (!flush_output(program))
      return 1;
  }
  return 0;
}

}  // namespace interp
