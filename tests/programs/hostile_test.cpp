// Hostile input: huge, endless, binary or truncated. Every case must end, on
// its own and within seconds, in an answer or a clear error.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "support.h"

namespace {

// The tests compare whole streams with these two strings, so they must match the program's text
// byte for byte, trailing space included.
const std::string prompt = "Podaj argument, dla ktorego chcesz wyliczyc wartosc: ";
const std::string result = "W podanym punkcie wartosc funkcji wynosi: ";

// The default input is a valid argument, so a failure in a test that leaves it alone comes from
// plik.txt.
test::run_result eval(const test::temp_dir& dir, const std::string& input = "1\n") {
  return test::run(INTERP_EVAL, dir.path(), {.input = input});
}

// Counts from 0, one number a line: points(53) ends at 52 and is one point more than interp_table
// takes.
std::string points(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(i) + "\n";
  return text;
}

// Large inputs are made only by the test that uses them.
std::string repeat(const std::string& head, std::size_t count, char c, const std::string& tail) {
  std::string text = head;
  text.append(count, c);
  return text.append(tail);
}

struct node_case {
  const char* name;
  // A function pointer, to which the captureless lambdas below convert: the parameter table, built
  // before any test runs, then holds no 50 MiB strings.
  std::string (*nodes)();
  int status;
  // A message starts right after the file name, so it brings its own colon and position, as in
  // ":1:5: ...".
  std::string out_or_err;  // the result value, or the whole message
};

void PrintTo(const node_case& c, std::ostream* os) {
  *os << c.name;
}

class hostile_nodes : public testing::TestWithParam<node_case> {};

TEST_P(hostile_nodes, answered_or_refused) {
  const test::temp_dir dir;
  dir.write("plik.txt", GetParam().nodes());
  const auto r = eval(dir);
  EXPECT_EQ(r.status, GetParam().status);
  if (GetParam().status == 0) {
    EXPECT_EQ(r.out, prompt + result + GetParam().out_or_err + "\n");
    EXPECT_EQ(r.err, "");
  } else {
    // Empty output also shows that the nodes are refused before the prompt is printed.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "interp_eval: plik.txt" + GetParam().out_or_err + "\n");
  }
}

// "0 1 " fills columns 1 to 4, so the five million digits are reported at column 5. The
// ten-megabyte line holds the nodes (0, 1) and (2, 3), which give 2 at x = 1. The NUL case passes
// its length, 4 + 3 = 7, because a string built from the bare literal would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    files, hostile_nodes,
    testing::Values(
        node_case{"fifty_mib_of_white_space", [] { return repeat("", 50 << 20, ' ', "\n"); }, 0,
                  "0"},
        node_case{"five_million_digits", [] { return repeat("0 1 ", 5'000'000, '9', ""); }, 1,
                  ":1:5: liczba poza zakresem"},
        node_case{"five_million_digit_fraction",
                  [] { return repeat("0.", 5'000'000, '0', "1 7\n"); }, 0, "7"},
        node_case{"ten_mb_line", [] { return repeat("0 1", 10'000'000, ' ', "2 3"); }, 0, "2"},
        node_case{"nul_bytes", [] { return std::string("0 1\n\0\0\0", 7); }, 1,
                  ":2:1: niepoprawna liczba \"\\x00\\x00\\x00\""}),
    [](const auto& c) { return c.param.name; });

TEST(hostile, memory_runs_out) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#elif defined(_WIN32)
  GTEST_SKIP() << "no address-space limit on Windows";
#endif
  std::string nodes = repeat("", 60'000'000, '\n', "");  // 30 million values: 120 MB as floats
  // Step 2 leaves a newline after every digit; without it the digits would merge into one number.
  for (std::size_t i = 0; i < nodes.size(); i += 2)
    nodes[i] = '1';
  const test::temp_dir dir;
  dir.write("plik.txt", nodes);
  // The limit is 104,857,600 bytes: the 60 MB of text would fit below it, the 120 MB of floats
  // cannot.
  const auto r = test::run(INTERP_EVAL, dir.path(), {.input = "1\n", .address_space = 100u << 20});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "interp_eval: plik.txt: brak pamieci\n");
}

TEST(hostile, megabyte_of_random_bytes) {
  std::mt19937 rng(99);
  std::string bytes(1 << 20, '\0');
  // Takes the generator's low byte directly: with the fixed seed, mt19937 gives the same bytes
  // with every standard library, which a distribution would not promise.
  for (char& b : bytes)
    b = static_cast<char>(rng());
  const test::temp_dir dir;
  dir.write("plik.txt", bytes);
  const auto r = eval(dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves
  // position and quoted bytes open.
  EXPECT_EQ(r.err.rfind("interp_eval: plik.txt:", 0), 0u) << r.err;
}

// Endless files stop at their first byte that cannot begin a number.
TEST(hostile, node_file_linked_to_endless_devices) {
#ifdef _WIN32
  GTEST_SKIP() << "no /dev/zero or /dev/urandom on Windows";
#endif
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    const test::temp_dir dir;
    std::filesystem::create_symlink(device, dir.path() / "plik.txt");
    const auto r = eval(dir);
    EXPECT_EQ(r.status, 1) << device;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("interp_eval: plik.txt:", 0), 0u) << r.err;
  }
}

TEST(hostile, standard_input_closed_or_empty_lines) {
  const test::temp_dir dir;
  dir.write("plik.txt", "0 1\n");
  auto r = test::run(INTERP_EVAL, dir.path(), {.close_stdin = true});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "interp_eval: standardowe wejscie: Bad file descriptor\n");

  // Here the nodes are good, so the prompt appears before the blank lines are read through to the
  // end of input.
  r = eval(dir, repeat("", 10'000'000, '\n', ""));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, prompt);
  EXPECT_EQ(r.err, "interp_eval: standardowe wejscie: brak liczby\n");
}

TEST(hostile, division_points) {
  // The "0" that opens points(52) joins the digits before it, so the first file still holds 52
  // numbers and only the size of the first is at fault.
  const struct {
    std::string ppodzialu;
    std::string message;
  } cases[] = {
      {repeat("1", 5'000'000, '0', points(52)), ":1:1: liczba poza zakresem"},
      {"0 1 nan 2", ":1:5: niepoprawna liczba \"nan\""},
      {points(53), ": oczekiwano 52 punktow podzialu, jest 53"},
      {[] {
         std::string line;
         // Ten megabytes on one line; the message must give the full count, so reading may not
         // stop at the 53rd point.
         for (int i = 0; i < 2'500'000; ++i)
           line += "0.5 ";
         return line;
       }(),
       ": oczekiwano 52 punktow podzialu, jest 2500000"},
  };
  for (const auto& c : cases) {
    const test::temp_dir dir;
    dir.write("wezly.txt", "0 1\n");
    dir.write("ppodzialu.txt", c.ppodzialu);
    const auto r = test::run(INTERP_TABLE, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "interp_table: ppodzialu.txt" + c.message + "\n");
  }
}

}  // namespace
