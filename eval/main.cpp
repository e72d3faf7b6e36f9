// interp_eval: reads the nodes of "plik.txt", asks for one argument and prints
// the value of the interpolating polynomial there.
#include <cstdio>
#include <vector>

#include "console.h"
#include "interp.h"

namespace {
constexpr const char* program = "interp_eval";
constexpr const char* plik = "plik.txt";
}  // namespace

int main() {
  interp::binary_output();
  std::vector<interp::wezel> xy;
  if (const auto r = interp::read_nodes(plik, xy); r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe(plik, r));
  const int i = static_cast<int>(xy.size());

  // The prompt has no line break: flush it so it shows while we wait, also
  // when standard output is a pipe.
  std::fputs("Podaj argument, dla ktorego chcesz wyliczyc wartosc: ", stdout);
  if (!interp::flush_output(program))
    return 1;

  float x = 0.0f;
  if (const auto r = interp::read_number(stdin, x); r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe("standardowe wejscie", r));

  const float fx = interp::lagrange(xy.data(), x, i);
  std::printf("W podanym punkcie wartosc funkcji wynosi: %s\n",
              interp::format_g(static_cast<double>(fx)).c_str());
  return interp::flush_output(program) ? 0 : 1;
}
