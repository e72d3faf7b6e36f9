// The exact polynomial (dokladny_wiele) for one frame of the page: the curve's
// 600 points and the table's 52 rows, through 40 and 60 equally spaced nodes
// on [-50, 50], where the float direct form already overflows; and the 52 rows
// alone. The coefficients are computed in every iteration, as the page
// computes them for every change of the nodes. Beside it the same frame with
// the error's parts (czesci_bledu_wiele, which gives P too), and the Lebesgue
// constant of the nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "exact/error_parts.h"
#include "exact/exact.h"
#include "exact/lebesgue.h"
#include "interp.h"

namespace {

struct frame {
  std::vector<interp::wezel> wezly;
  std::vector<double> xs;
};

frame frame_of(const benchmark::State& state) {
  const auto ilosc = static_cast<std::size_t>(state.range(0));
  const auto points = static_cast<std::size_t>(state.range(1));
  frame f{std::vector<interp::wezel>(ilosc), std::vector<double>(points)};
  for (std::size_t k = 0; k < ilosc; ++k) {
    const double x = -50.0 + 100.0 * static_cast<double>(k) / static_cast<double>(ilosc - 1);
    f.wezly[k] = {static_cast<float>(x), static_cast<float>(2.0 * std::exp(-x * x / 489.0) - 1.0)};
  }
  for (std::size_t i = 0; i < points; ++i) {
    f.xs[i] = static_cast<float>(
        -50.0 + 100.0 * static_cast<double>(i) / static_cast<double>(points - 1) + 0.013);
  }
  return f;
}

void dokladny_frame(benchmark::State& state) {
  const frame f = frame_of(state);
  const int ilosc = static_cast<int>(f.wezly.size());
  std::vector<double> values(f.xs.size());
  for (auto _ : state) {
    interp::dokladny_wiele(f.wezly.data(), ilosc, f.xs.data(), values.data(), values.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

void czesci_bledu_frame(benchmark::State& state) {
  const frame f = frame_of(state);
  const int ilosc = static_cast<int>(f.wezly.size());
  std::vector<interp::czesci_bledu> parts(f.xs.size());
  for (auto _ : state) {
    interp::czesci_bledu_wiele(f.wezly.data(), ilosc, f.xs.data(), parts.data(), parts.size());
    benchmark::DoNotOptimize(parts.data());
    benchmark::ClobberMemory();
  }
}

void stala_lebesgue_frame(benchmark::State& state) {
  const frame f = frame_of(state);
  const int ilosc = static_cast<int>(f.wezly.size());
  for (auto _ : state)
    benchmark::DoNotOptimize(interp::stala_lebesgue(f.wezly.data(), ilosc));
}

void lebesgue_frame(benchmark::State& state) {
  const frame f = frame_of(state);
  const int ilosc = static_cast<int>(f.wezly.size());
  std::vector<double> values(f.xs.size());
  for (auto _ : state) {
    interp::lebesgue_wiele(f.wezly.data(), ilosc, f.xs.data(), values.data(), values.size());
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
BENCHMARK(czesci_bledu_frame)->Args({40, 652})->Args({60, 652})->Unit(benchmark::kMicrosecond);
BENCHMARK(lebesgue_frame)->Args({40, 652})->Args({60, 652})->Unit(benchmark::kMicrosecond);
BENCHMARK(stala_lebesgue_frame)->Args({40, 0})->Args({60, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
