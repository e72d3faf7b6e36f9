// The barycentric form against the direct form at 6000 nodes and 600 points,
// the page's curve: each with its table's one-off work (the weights, the
// denominators) in every iteration, and each with that work kept, as the
// page keeps a node table. Chebyshev nodes on [-2, 2] with random ordinates,
// where both forms give numbers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "forms/barycentric_float.h"
#include "interp.h"

namespace {

// Each benchmark builds its curve before its timed loop, so making the table is never part of the
// measured time.
struct curve {
  std::vector<interp::wezel> wezly;
  std::vector<float> punkty;
};

// The first argument is the node count and the second the point count. The generator starts from
// the same seed on each call, so both forms are timed on identical nodes and points. A point count
// of 0 leaves punkty empty, while 1 would divide zero by zero, so a curve needs at least 2.
curve curve_of(const benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const auto m = static_cast<std::size_t>(state.range(1));
  curve c{std::vector<interp::wezel>(n), std::vector<float>(m)};
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  for (std::size_t k = 0; k < n; ++k) {
    // The angles climb from near 0 to near pi, and the minus sign on the cosine makes the
    // abscissae ascend. With n = 2 they are pi/4 and 3pi/4, giving nodes near -1.414 and 1.414.
    const double t =
        (2.0 * static_cast<double>(k) + 1) * std::numbers::pi / (2.0 * static_cast<double>(n));
    c.wezly[k] = {static_cast<float>(-2.0 * std::cos(t)), value(rng)};
  }
  // Dividing by m - 1 puts the first point at -2 and the last at 2.
  for (std::size_t i = 0; i < m; ++i)
    c.punkty[i] =
        static_cast<float>(-2.0 + 4.0 * static_cast<double>(i) / static_cast<double>(m - 1));
  return c;
}

// One iteration at 6000 nodes and 600 points adds 3.6 million node-point pairs, and kIsRate
// divides the total by the run's time.
void report(benchmark::State& state) {
  state.counters["node_points"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                         static_cast<double>(state.range(0)) *
                                                         static_cast<double>(state.range(1)),
                                                     benchmark::Counter::kIsRate);
}

void barycentric_curve(benchmark::State& state) {
  const curve c = curve_of(state);
  const int n = static_cast<int>(c.wezly.size());
  std::vector<float> values(c.punkty.size());
  for (auto _ : state) {
    interp::barycentryczna_wiele(c.wezly.data(), n, c.punkty.data(), values.data(), values.size());
    benchmark::DoNotOptimize(values.data());
    // Makes the compiler treat the stored values as read, so it can't drop the writes as dead.
    benchmark::ClobberMemory();
  }
  report(state);
}

void barycentric_curve_weights_kept(benchmark::State& state) {
  const curve c = curve_of(state);
  const int n = static_cast<int>(c.wezly.size());
  // Built once outside the loop, so the gap to barycentric_curve is the cost of the weights.
  const auto tabela = interp::wagi_barycentryczne(c.wezly.data(), n);
  std::vector<float> values(c.punkty.size());
  for (auto _ : state) {
    interp::barycentryczna_wiele(c.wezly.data(), n, tabela, c.punkty.data(), values.data(),
                                 values.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  report(state);
}

void barycentric_weights(benchmark::State& state) {
  const curve c = curve_of(state);
  const int n = static_cast<int>(c.wezly.size());
  for (auto _ : state)
    benchmark::DoNotOptimize(interp::wagi_barycentryczne(c.wezly.data(), n));
}

void direct_curve(benchmark::State& state) {
  const curve c = curve_of(state);
  const int n = static_cast<int>(c.wezly.size());
  std::vector<float> values(c.punkty.size());
  for (auto _ : state) {
    interp::lagrange_wiele(c.wezly.data(), n, c.punkty.data(), values.data(), values.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  report(state);
}

void direct_curve_denominators_kept(benchmark::State& state) {
  const curve c = curve_of(state);
  const int n = static_cast<int>(c.wezly.size());
  std::vector<float> d(c.wezly.size());
  // d has one float for each node and is filled before timing starts; the loop then only reads it.
  interp::mianowniki_lagrange(c.wezly.data(), n, 0, n, d.data());
  std::vector<float> values(c.punkty.size());
  for (auto _ : state) {
    interp::lagrange_wiele(c.wezly.data(), n, d.data(), c.punkty.data(), values.data(),
                           values.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  report(state);
}

BENCHMARK(barycentric_curve)->Args({6000, 600})->Unit(benchmark::kMillisecond);
BENCHMARK(barycentric_curve_weights_kept)->Args({6000, 600})->Unit(benchmark::kMillisecond);
// The second argument has to be there although no points are evaluated, because curve_of reads
// range(1).
BENCHMARK(barycentric_weights)->Args({6000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(direct_curve)->Args({6000, 600})->Unit(benchmark::kMillisecond);
BENCHMARK(direct_curve_denominators_kept)->Args({6000, 600})->Unit(benchmark::kMillisecond);

}  // namespace
