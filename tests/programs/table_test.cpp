// interp_table end to end: the built program in a fresh folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "lagrange_literal.h"
#include "programs/table.h"
#include "support.h"

namespace {

// f(p) = 2 exp(-p*p/489) - 1 at a few points, worked out independently to 50
// digits and written as %g writes them; f is even. Near its root, 18.4106,
// f shows six digits of a value 10^-6 small: any step taken in float, or at
// the point rounded to float, changes them.
const std::map<std::string, std::string> reference = {
    {"0", "1"},          {"10", "0.630111"},  {"20", "-0.11737"},
    {"30", "-0.682521"}, {"40", "-0.924138"}, {"50", "-0.987958"},
    {"1000", "-1"},      {"5", "0.90032"},    {"18.4106", "-2.49706e-06"},
};

std::string reference_at(const std::string& p) {
  return reference.at(p[0] == '-' ? p.substr(1) : p);
}

// 52 points cycling through 0, +-10 ... +-50, +-1000 and +-18.4106: every
// point repeats and stands beside its negative.
std::vector<std::string> cycling_points() {
  const char* cycle[] = {"0",   "10", "-10", "20",   "-20",   "30",      "-30",     "40",
                         "-40", "50", "-50", "1000", "-1000", "18.4106", "-18.4106"};
  std::vector<std::string> points;
  points.reserve(52);
  for (int i = 0; i < 52; ++i)
    points.emplace_back(cycle[i % std::size(cycle)]);
  return points;
}

std::string join_lines(const std::vector<std::string>& points) {
  std::string text;
  for (const auto& p : points)
    text += p + "\n";
  return text;
}

std::string first_lines(const std::string& text, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n && end != std::string::npos; ++i)
    end = text.find('\n', end + (i > 0));
  return text.substr(0, end == std::string::npos ? end : end + 1);
}

test::run_result table(const test::temp_dir& dir) {
  return test::run(INTERP_TABLE, dir.path());
}

// With one node every interpolated value is that node's ordinate; with none
// it is 0.
TEST(interp_table, constant_and_empty_interpolation) {
  for (const auto& [nodes, value] :
       {std::pair{"0 1", "1"}, std::pair{"", "0"}, std::pair{"7 -2.5 3", "-2.5"}}) {
    const test::temp_dir dir;
    dir.write("wezly.txt", nodes);
    const auto points = cycling_points();
    dir.write("ppodzialu.txt", join_lines(points));
    std::string expected;
    for (const auto& p : points)
      expected += p + " " + value + " " + reference_at(p) + " \n";
    const auto r = table(dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST(interp_table, points_at_node_abscissae_give_their_ordinates) {
  const test::temp_dir dir;
  dir.write("wezly.txt", "0.1 7.5\n2 -3\n5 0.25\n-9 1e-7\n");
  std::string points = "0.1 2 5 -9\n";
  for (int i = 4; i < 52; ++i)
    points += "5\n";
  dir.write("ppodzialu.txt", points);
  const auto r = table(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(first_lines(r.out, 4),
            "0.1 7.5 0.999959 \n2 -3 0.983707 \n5 0.25 0.90032 \n-9 1e-07 0.694695 \n");
}

struct failure {
  const char* name;
  const char* nodes;   // nullptr: no wezly.txt
  std::string points;  // "-": no ppodzialu.txt
  std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const failure& c, std::ostream* os) {
  *os << c.name;
}

class interp_table_fails : public testing::TestWithParam<failure> {};

TEST_P(interp_table_fails, with_a_message_and_no_rows) {
  const test::temp_dir dir;
  if (GetParam().nodes != nullptr)
    dir.write("wezly.txt", GetParam().nodes);
  if (GetParam().points != "-")
    dir.write("ppodzialu.txt", GetParam().points);
  const auto r = table(dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "interp_table: " + GetParam().message + "\n");
}

std::string numbers(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += std::to_string(i) + " ";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    faults, interp_table_fails,
    testing::Values(
        failure{"too_few_points", "0 1", numbers(51),
                "ppodzialu.txt: oczekiwano 52 punktow podzialu, jest 51"},
        failure{"too_many_points", "0 1", numbers(53),
                "ppodzialu.txt: oczekiwano 52 punktow podzialu, jest 53"},
        failure{"no_points", "0 1", "", "ppodzialu.txt: oczekiwano 52 punktow podzialu, jest 0"},
        failure{"missing_nodes", nullptr, numbers(52), "wezly.txt: No such file or directory"},
        failure{"missing_points", "0 1", "-", "ppodzialu.txt: No such file or directory"},
        failure{"bad_nodes_reported_before_points", "0 1\n2 3;", "-",
                "wezly.txt:2:4: niepoprawna liczba \";\""},
        failure{"points_out_of_range", "0 1", "1\n2 1e999",
                "ppodzialu.txt:2:3: liczba poza zakresem"},
        failure{"nan_point", "0 1", "1 nan", "ppodzialu.txt:1:3: niepoprawna liczba \"nan\""},
        // Read as bytes: Ctrl-Z does not end a file on Windows either.
        failure{"ctrl_z_in_points", "0 1", "1 2\x1a 3",
                "ppodzialu.txt:1:4: niepoprawna liczba \"\\x1a\""}),
    [](const auto& c) { return c.param.name; });

// The rounding of a point to float at the edge of float's range, where a
// plain cast would be undefined: the halfway value between the largest float
// and 2^128 goes to the even side, 2^128, which is infinity; one double below
// it stays the largest float.
TEST(to_float, rounds_the_halfway_to_overflow_as_the_hardware_does) {
  constexpr double halfway = 0x1.ffffffp+127;
  const double below = std::nextafter(halfway, 0.0);
  EXPECT_EQ(interp::to_float(halfway), INFINITY);
  EXPECT_EQ(interp::to_float(-halfway), -INFINITY);
  EXPECT_EQ(interp::to_float(below), FLT_MAX);
  EXPECT_EQ(interp::to_float(-below), -FLT_MAX);
}

// Points beyond float's range reach lagrange rounded as the hardware rounds:
// to the largest float below the halfway point to 2^128, to infinity beyond.
// Through (1, 1) and (2, 2) the polynomial is x: the largest float comes back
// as itself, infinity makes infinity minus infinity, NaN. The reference value
// is -1 either way.
TEST(interp_table, points_beyond_float_range) {
  const test::temp_dir dir;
  dir.write("wezly.txt", "1 1\n2 2\n");
  dir.write("ppodzialu.txt", "1e300 3.4028235e38 -3.4028235e38 -1e39 " + numbers(48));
  const auto r = table(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(first_lines(r.out, 4),
            "1e+300 -nan -1 \n3.40282e+38 3.40282e+38 -1 \n-3.40282e+38 -3.40282e+38 -1 \n"
            "-1e+39 -nan -1 \n");
}

// Sets INTERP_ISA for the programs this process starts; null removes it.
void set_isa(const char* value) {
#ifdef _WIN32
  _putenv_s("INTERP_ISA", value != nullptr ? value : "");
#else
  if (value != nullptr)
    setenv("INTERP_ISA", value, 1);
  else
    unsetenv("INTERP_ISA");
#endif
}

// Whatever INTERP_ISA says, a level, one the processor may lack, or nothing
// it knows, the table is the same: the bytes of the literal two loops. The
// 300 nodes (Chebyshev nodes on [-2, 2], in random order, whose products
// stay near 1) span several blocks of every kernel.
TEST(interp_table, same_bytes_whatever_interp_isa_says) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> value(-2.0f, 2.0f);
  std::vector<interp::wezel> wezly(300);
  for (std::size_t k = 0; k < wezly.size(); ++k) {
    const double angle = (2.0 * static_cast<double>(k) + 1) * std::numbers::pi / 600.0;
    wezly[k] = {static_cast<float>(-2 * std::cos(angle)), value(rng)};
  }
  std::shuffle(wezly.begin(), wezly.end(), rng);
  std::string nodes;
  std::string points;
  std::string expected;
  char text[64];
  for (const auto& [x, y] : wezly) {
    std::snprintf(text, sizeof text, "%.9g %.9g\n", static_cast<double>(x), static_cast<double>(y));
    nodes += text;
  }
  for (int i = 0; i < 52; ++i) {
    const double p = -2.5 + 5.0 * i / 51 + 1e-3;
    std::snprintf(text, sizeof text, "%.17g\n", p);
    points += text;
    expected += interp::wiersz(
        p, literal::lagrange(wezly.data(), interp::to_float(p), static_cast<int>(wezly.size())));
  }
  const test::temp_dir dir;
  dir.write("wezly.txt", nodes);
  dir.write("ppodzialu.txt", points);
  for (const char* isa :
       {"sse2", "avx2", "avx512", "avx1024", "SSE2", static_cast<const char*>(nullptr)}) {
    set_isa(isa);
    const auto r = table(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected) << "INTERP_ISA=" << (isa != nullptr ? isa : "(unset)");
  }
}

}  // namespace
