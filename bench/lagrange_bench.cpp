// lagrange against the literal two-loop transcription, on the same table.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "interp.h"
#include "lagrange_literal.h"

namespace {

std::vector<interp::wezel> random_nodes(int ilosc) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> value(-50.0f, 50.0f);
  std::vector<interp::wezel> wezly(static_cast<std::size_t>(ilosc));
  for (auto& w : wezly)
    w = {value(rng), value(rng)};
  return wezly;
}

template <float (*evaluate)(const interp::wezel*, float, int)>
void run(benchmark::State& state) {
  const int ilosc = static_cast<int>(state.range(0));
  const auto wezly = random_nodes(ilosc);
  float x = 0.125f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluate(wezly.data(), x, ilosc));
    x += 0.25f;
  }
  state.SetItemsProcessed(state.iterations() * ilosc * (ilosc - 1));
}

float literal_lagrange(const interp::wezel* w, float x, int ilosc) {
  return literal::lagrange(w, x, ilosc);
}

void lagrange_fast(benchmark::State& state) {
  run<interp::lagrange>(state);
}
void lagrange_literal(benchmark::State& state) {
  run<literal_lagrange>(state);
}

BENCHMARK(lagrange_fast)->Arg(16)->Arg(128)->Arg(1024)->Arg(4096);
BENCHMARK(lagrange_literal)->Arg(16)->Arg(128)->Arg(1024)->Arg(4096);

}  // namespace
