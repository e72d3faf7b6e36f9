// The exact polynomial (dokladny_wiele) for one frame of the page: the curve's
// 600 points and the table's 52 rows, through 40 and 60 equally spaced nodes
// on [-50, 50], where the float direct form already overflows; and the 52 rows
// alone. The coefficients are computed in every iteration, as the page
// computes them for every change of the nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "exact.h"
#include "interp.h"

namespace {

void dokladny_frame(benchmark::State& state) {
  const int ilosc = static_cast<int>(state.range(0));
  const auto points = static_cast<std::size_t>(state.range(1));
  std::vector<interp::wezel> wezly(static_cast<std::size_t>(ilosc));
  for (std::size_t k = 0; k < wezly.size(); ++k) {
    const double x = -50.0 + 100.0 * static_cast<double>(k) / (ilosc - 1);
    wezly[k] = {static_cast<float>(x), static_cast<float>(2.0 * std::exp(-x * x / 489.0) - 1.0)};
  }
  std::vector<double> xs(points);
  for (std::size_t i = 0; i < points; ++i) {
    xs[i] = static_cast<float>(
        -50.0 + 100.0 * static_cast<double>(i) / static_cast<double>(points - 1) + 0.013);
  }
  std::vector<double> values(points);
  for (auto _ : state) {
    interp::dokladny_wiele(wezly.data(), ilosc, xs.data(), values.data(), points);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(dokladny_frame)
    ->Args({40, 652})
    ->Args({60, 652})
    ->Args({40, 52})
    ->Args({60, 52})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
