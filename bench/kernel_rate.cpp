// interp_kernel_rate: the throughput of lagrange_wiele at each instruction-set
// level the processor has, on one table, beside the page's module in
// web/kernel_bench.mjs.
//
//   interp_kernel_rate WEZLY PUNKTY SEKUNDY
//
// reads the nodes as interp_table does and every point of PUNKTY in double,
// rounded to float as the table rounds them, and prints one line per level:
// its name and G pair-updates of the two loops per second,
// ilosc * (ilosc - 1) * points / seconds / 1e9, for the fastest of the runs
// that fill about SEKUNDY seconds of processor time at that level. Processor
// time, not elapsed time: on a machine shared with other work the figure is
// still that of one core.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "direct/isa.h"
#include "interp.h"
#include "programs/table.h"

namespace {

// The processor time of this process, in seconds.
double processor_time() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The fastest run, in seconds, of the runs that fill about `budget` seconds.
double fastest_run(interp::isa_level level, const std::vector<interp::wezel>& wezly,
                   const std::vector<float>& punkty, double budget) {
  std::vector<float> wartosci(punkty.size());
  double fastest = 1e300;
  const double start = processor_time();
  do {
    const double t0 = processor_time();
    interp::lagrange_wiele_at(level, wezly.data(), static_cast<int>(wezly.size()), punkty.data(),
                              wartosci.data(), punkty.size());
    const double run = processor_time() - t0;
    fastest = run < fastest ? run : fastest;
  } while (processor_time() - start < budget);
  return fastest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: interp_kernel_rate WEZLY PUNKTY SEKUNDY\n");
    return 2;
  }
  std::vector<interp::wezel> wezly;
  std::vector<double> ppodzialu;
  if (interp::read_nodes(argv[1], wezly).ec != interp::read_errc::ok ||
      interp::read_numbers(argv[2], ppodzialu).ec != interp::read_errc::ok) {
    std::fprintf(stderr, "interp_kernel_rate: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  std::vector<float> punkty(ppodzialu.size());
  std::transform(ppodzialu.begin(), ppodzialu.end(), punkty.begin(), interp::to_float);
  const double budget = std::strtod(argv[3], nullptr);
  const double ilosc = static_cast<double>(wezly.size());
  for (const interp::isa_level level : interp::isa_levels) {
    if (!interp::isa_supported(level))
      continue;
    const double seconds = fastest_run(level, wezly, punkty, budget);
    std::printf("%s %.3f\n", interp::isa_name(level),
                ilosc * (ilosc - 1) * static_cast<double>(punkty.size()) / seconds / 1e9);
  }
  return 0;
}
