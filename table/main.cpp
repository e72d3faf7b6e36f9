// interp_table: the interpolating polynomial through the nodes of "wezly.txt"
// beside the reference function f(p) = 2 exp(-p*p / 489) - 1, at the 52
// division points of "ppodzialu.txt".
#include <cstdio>
#include <vector>

#include "interp.h"
#include "programs/console.h"
#include "programs/table.h"

int main() {
  using namespace interp;
  binary_output();
  std::vector<wezel> wezly;
  if (const auto r = read_nodes(table_nodes_file, wezly); r.ec != read_errc::ok)
    return report(table_program, describe(table_nodes_file, r));

  std::vector<double> ppodzialu;
  if (const auto r = read_points(table_points_file, ppodzialu); r.ec != read_errc::ok)
    return report(table_program, describe(table_points_file, r));

  const auto wartosc = wartosci(wezly, ppodzialu);
  for (std::size_t i = 0; i < wartosc.size(); ++i) {
    std::fputs(wiersz(ppodzialu[i], wartosc[i]).c_str(), stdout);
    if (!flush_output(table_program))
      return 1;
  }
  return 0;
}
