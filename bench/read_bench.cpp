// Reading a 1,000,000-node file: read_nodes against fscanf and ifstream loops.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "interp.h"

namespace {

constexpr int node_count = 1'000'000;

// Written once per run, in the temporary folder, removed at exit.
const std::string& node_file() {
  // A local static is built on the first call and destroyed at normal exit. Later calls only
  // return the path, so calling node_file inside a timed loop costs next to nothing.
  static const struct file {
    std::string path = (std::filesystem::temp_directory_path() / "interp_bench_nodes.txt").string();
    file() {
      std::mt19937 rng(2024);
      std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
      std::FILE* f = std::fopen(path.c_str(), "w");
      for (int i = 0; i < node_count; ++i) {
        // One node per line, two numbers each. The order in which the two draws are made is
        // unspecified, but both come from the same range.
        std::fprintf(f, "%.7g %.7g\n", static_cast<double>(value(rng)),
                     static_cast<double>(value(rng)));
      }
      std::fclose(f);
    }
    ~file() { std::filesystem::remove(path); }
  } nodes;
  return nodes.path;
}

void read_nodes(benchmark::State& state) {
  node_file();  // written before the clock starts
  // Declared outside the loop, so storage it already holds can be reused by later iterations.
  std::vector<interp::wezel> wezly;
  for (auto _ : state) {
    const auto r = interp::read_nodes(node_file().c_str(), wezly);
    if (r.ec != interp::read_errc::ok || wezly.size() != node_count)
      state.SkipWithError("read_nodes failed");
    benchmark::DoNotOptimize(wezly.data());
  }
}

// Collects a flat list of 2,000,000 floats without pairing them into nodes. clear keeps the
// capacity, so the vector's growth is paid for in the first iteration only.
void fscanf_loop(benchmark::State& state) {
  node_file();
  std::vector<float> values;
  for (auto _ : state) {
    values.clear();
    std::FILE* f = std::fopen(node_file().c_str(), "r");
    float v = 0;
    // The baseline as people write it, errors unchecked.
    while (std::fscanf(f, "%f", &v) == 1)  // NOLINT(cert-err34-c)
      values.push_back(v);
    std::fclose(f);
    benchmark::DoNotOptimize(values.data());
  }
}

// The stream is opened and closed within each iteration, so that cost is timed too, as it is in
// fscanf_loop. Extraction fails at the end of the file and ends the inner loop.
void ifstream_loop(benchmark::State& state) {
  node_file();
  std::vector<float> values;
  for (auto _ : state) {
    values.clear();
    std::ifstream in(node_file());
    float v = 0;
    while (in >> v)
      values.push_back(v);
    benchmark::DoNotOptimize(values.data());
  }
}

BENCHMARK(read_nodes)->Unit(benchmark::kMillisecond);
BENCHMARK(fscanf_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(ifstream_loop)->Unit(benchmark::kMillisecond);

}  // namespace
