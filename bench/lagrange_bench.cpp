// lagrange against the literal two-loop transcription, on the same table; and
// the 52 points of a table at once: lagrange_wiele against 52 calls of each.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "direct/isa.h"
#include "interp.h"
#include "lagrange_literal.h"

namespace {

// The generator is seeded afresh on each call, so benchmarks of one size share the same table. The
// abscissae come in random order, not sorted.
std::vector<interp::wezel> random_nodes(int ilosc) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> value(-50.0f, 50.0f);
  std::vector<interp::wezel> wezly(static_cast<std::size_t>(ilosc));
  for (auto& w : wezly)
    w = {value(rng), value(rng)};
  return wezly;
}

// The function under test is a template argument, so both versions run through the same loop.
template <float (*evaluate)(const interp::wezel*, float, int)>
void run(benchmark::State& state) {
  const int ilosc = static_cast<int>(state.range(0));
  const auto wezly = random_nodes(ilosc);
  float x = 0.125f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluate(wezly.data(), x, ilosc));
    // Moving the point gives each iteration a new input, so one result can't be computed once and
    // reused.
    x += 0.25f;
  }
  // An item is one pair of updates in the two loops: 16 nodes make 16 * 15 = 240 per evaluation.
  // Multiplying from the iteration count on keeps the product in 64 bits.
  state.SetItemsProcessed(state.iterations() * ilosc * (ilosc - 1));
}

// Gives literal::lagrange the exact signature that run and point_by_point take as a template
// argument.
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

constexpr int table_rows = 52;

// The points run from -49.99 to 50.01 in steps of 100/51, about 1.96, so the last lies just past
// the range the nodes are drawn from.
std::vector<float> table_points() {
  std::vector<float> points;
  points.reserve(table_rows);
  for (int i = 0; i < table_rows; ++i)
    points.push_back(-50.0f + 100.0f * static_cast<float>(i) / (table_rows - 1) + 0.01f);
  return points;
}

// A table's points one call each, in the form of lagrange_wiele.
template <float (*evaluate)(const interp::wezel*, float, int)>
void point_by_point(const interp::wezel* wezly, int ilosc, const float* points, float* values,
                    std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    values[i] = evaluate(wezly, points[i], ilosc);
}

// Takes whole-table evaluators; point_by_point wraps a single-point function into that shape.
template <void (*evaluate_all)(const interp::wezel*, int, const float*, float*, std::size_t)>
void table(benchmark::State& state) {
  const int ilosc = static_cast<int>(state.range(0));
  const auto wezly = random_nodes(ilosc);
  const auto points = table_points();
  std::vector<float> values(points.size());
  for (auto _ : state) {
    evaluate_all(wezly.data(), ilosc, points.data(), values.data(), points.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

void table_wiele(benchmark::State& state) {
  table<interp::lagrange_wiele>(state);
}
void table_lagrange(benchmark::State& state) {
  table<point_by_point<interp::lagrange>>(state);
}
void table_literal(benchmark::State& state) {
  table<point_by_point<literal_lagrange>>(state);
}

BENCHMARK(table_wiele)->Arg(16)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(table_lagrange)->Arg(16)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(table_literal)->Arg(16)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

// Each instruction-set level's kernel, at one point and at a table's points:
// lagrange_isa/LEVEL/n and table_isa/LEVEL/n. Rates count the updates of the
// two loops, ilosc * (ilosc - 1) numerator-and-denominator pairs per point,
// whatever the kernel saves.
void at_level(benchmark::State& state, interp::isa_level level, bool whole_table) {
  // Checked before any kernel runs, since unsupported instructions would stop the process.
  // SkipWithError only marks the run, so the return is needed.
  if (!interp::isa_supported(level)) {
    state.SkipWithError("not supported by this processor");
    return;
  }
  const int ilosc = static_cast<int>(state.range(0));
  const auto wezly = random_nodes(ilosc);
  auto points = whole_table ? table_points() : std::vector<float>{0.125f};
  std::vector<float> values(points.size());
  for (auto _ : state) {
    interp::lagrange_wiele_at(level, wezly.data(), ilosc, points.data(), values.data(),
                              points.size());
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
    // Only the first point moves; in a table the other 51 stay put.
    points[0] += 0.25f;
  }
  // The product is formed in double: 52 points at 4096 nodes already make about 872 million
  // updates per iteration.
  state.counters["pair_updates"] =
      benchmark::Counter(static_cast<double>(state.iterations()) *
                             static_cast<double>(points.size()) * ilosc * (ilosc - 1),
                         benchmark::Counter::kIsRate);
}

// Initialising this constant runs the lambda during static initialisation, which registers the
// benchmarks before main starts. The names depend on the levels listed in isa_levels, so they are
// put together at run time.
[[maybe_unused]] const bool levels_registered = [] {
  for (const interp::isa_level level : interp::isa_levels) {
    for (const bool whole_table : {false, true}) {
      const std::string name =
          std::string(whole_table ? "table_isa/" : "lagrange_isa/") + interp::isa_name(level);
      benchmark::RegisterBenchmark(name.c_str(), at_level, level, whole_table)
          ->Arg(16)
          ->Arg(64)
          ->Arg(1024)
          ->Arg(4096)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
