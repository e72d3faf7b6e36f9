// interp_eval: reads the nodes of "plik.txt", asks for one argument and prints
// the value of the interpolating polynomial there.
#include <cstdio>
#include <vector>

#include "interp.h"
#include "programs/console.h"
#include "programs/dialog.h"

int main() {
  using namespace interp;
  binary_output();
  std::vector<wezel> xy;
  if (const auto r = read_nodes(eval_nodes_file, xy); r.ec != read_errc::ok)
    return report(eval_program, describe(eval_nodes_file, r));
  const int i = static_cast<int>(xy.size());

  // The prompt has no line break: flush it so it shows while we wait, also
  // when standard output is a pipe.
  std::fputs(zacheta, stdout);
  if (!flush_output(eval_program))
    return 1;

  float x = 0.0f;
  if (const auto r = read_number(stdin, x); r.ec != read_errc::ok)
    return report(eval_program, describe(eval_input_name, r));

  const float fx = lagrange(xy.data(), x, i);
  std::printf("%s\n", wynik_linia(fx).c_str());
  return flush_output(eval_program) ? 0 : 1;
}
