// interp_table: the interpolating polynomial through the nodes of "wezly.txt"
// beside the reference function f(p) = 2 exp(-p*p / 489) - 1, at the 52
// division points of "ppodzialu.txt".
#include "interp.h"
#include "programs/console.h"
#include "programs/table.h"

int main() {
  interp::binary_output();
  return interp::wypisz_tabele(interp::table_program, interp::funkcja_wbudowana());
}
