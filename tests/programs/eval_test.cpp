// interp_eval end to end: the built program in a fresh folder.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "support.h"

namespace {

const std::string prompt = "Podaj argument, dla ktorego chcesz wyliczyc wartosc: ";
const std::string result = "W podanym punkcie wartosc funkcji wynosi: ";
const std::string parabola = "0 1\n1 3\n2 2\n";

test::run_result eval(const test::temp_dir& dir, const std::string& input) {
  return test::run(INTERP_EVAL, dir.path(), {.input = input});
}

TEST(interp_eval, worked_example) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  const std::pair<const char*, const char*> cases[] = {
      {"1.5\n", "2.875"}, {"3\n", "-2"}, {"1\n", "3"}, {"\n\n   0.5 i reszta tekstu\n", "2.375"}};
  for (const auto& [input, value] : cases) {
    const auto r = eval(dir, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, prompt + result + value + "\n");
    EXPECT_EQ(r.err, "");
  }
}

// Every run is made with LC_ALL=pl_PL.UTF-8, whose decimal separator is a
// comma; the programs keep the C locale's full stop.
TEST(interp_eval, ignores_the_environment_locale) {
  const char* polish = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
  if (polish == nullptr)
    GTEST_SKIP() << "pl_PL.UTF-8 is not installed";
  const test::temp_dir dir;
  dir.write("plik.txt", "0 0.5\n1 1.5\n");
  const auto r = eval(dir, "0.25\n");
  EXPECT_EQ(r.out, prompt + result + "0.75\n");
}

TEST(interp_eval, node_file_layouts) {
  const std::pair<const char*, const char*> cases[] = {
      {"\xEF\xBB\xBF"
       "0 1\r\n1 3\r\n2 2\r\n",
       "2.875"},                   // byte order mark, CRLF
      {"0 1 1 3 2 2 5", "2.875"},  // unpaired last value
      {"", "0"},
      {"0 1e5 1 0 2 0", "-12500"},        // 1e5 (x-1)(x-2) / 2
      {"0 -1234567 9 9", "-1.0288e+06"},  // -1234567 (x-9)/-9 + x = -1028804.33...
  };
  for (const auto& [nodes, value] : cases) {
    const test::temp_dir dir;
    dir.write("plik.txt", nodes);
    const auto r = eval(dir, "1.5");
    EXPECT_EQ(r.status, 0) << nodes;
    EXPECT_EQ(r.out, prompt + result + value + "\n") << nodes;
  }
}

struct failure {
  const char* name;
  std::string nodes;  // empty: no plik.txt at all
  std::string input;
  bool prompted;
  std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const failure& c, std::ostream* os) {
  *os << c.name;
}

class interp_eval_fails : public testing::TestWithParam<failure> {};

TEST_P(interp_eval_fails, with_a_message) {
  const test::temp_dir dir;
  if (!GetParam().nodes.empty())
    dir.write("plik.txt", GetParam().nodes);
  const auto r = eval(dir, GetParam().input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, GetParam().prompted ? prompt : "");
  EXPECT_EQ(r.err, "interp_eval: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    faults, interp_eval_fails,
    testing::Values(
        failure{"missing_file", "", "1\n", false, "plik.txt: No such file or directory"},
        failure{"bad_character", "0 1\n1 x\n", "1\n", false,
                "plik.txt:2:3: niepoprawna liczba \"x\""},
        failure{"out_of_range", "0 1\n1e39 3\n", "1\n", false,
                "plik.txt:2:1: liczba poza zakresem"},
        // Read as bytes: Ctrl-Z does not end a file on Windows either.
        failure{"ctrl_z_in_the_file", "0 1\n1 3\x1a\n2 2\n", "1\n", false,
                "plik.txt:2:4: niepoprawna liczba \"\\x1a\""},
        failure{"input_ends", parabola, "\n  \n", true, "standardowe wejscie: brak liczby"},
        failure{"input_not_a_number", parabola, "abc\n", true,
                "standardowe wejscie:1:1: niepoprawna liczba \"a\""},
        failure{"input_lone_sign", parabola, " -\n", true,
                "standardowe wejscie:1:2: niepoprawna liczba \"-\""},
        failure{"input_out_of_range", parabola, "-1e40\n", true,
                "standardowe wejscie:1:1: liczba poza zakresem"}),
    [](const auto& c) { return c.param.name; });

#ifdef _WIN32
// Standard input stays in text mode: Ctrl-Z then Enter ends it.
TEST(interp_eval, ctrl_z_ends_the_input) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  const auto r = eval(dir, "\x1a\r\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, prompt);
  EXPECT_EQ(r.err, "interp_eval: standardowe wejscie: brak liczby\n");
}
#endif

TEST(interp_eval, node_file_is_a_folder) {
  const test::temp_dir dir;
  std::filesystem::create_directory(dir.path() / "plik.txt");
  const auto r = eval(dir, "1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
#ifdef _WIN32
  EXPECT_EQ(r.err, "interp_eval: plik.txt: Permission denied\n");
#else
  EXPECT_EQ(r.err, "interp_eval: plik.txt: Is a directory\n");
#endif
}

// A caller on two pipes sees the prompt before it writes anything, and the
// result as soon as it has written one line, with standard input still open.
TEST(interp_eval, answers_over_pipes_without_end_of_input) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  auto d = test::start_dialogue(INTERP_EVAL, dir.path());
  EXPECT_EQ(test::read_output(d, prompt.size()), prompt);
  ASSERT_TRUE(test::write_input(d, "3\n"));
  const std::string line = result + "-2\n";
  EXPECT_EQ(test::read_output(d, line.size()), line);
  EXPECT_EQ(test::finish(d), 0);
  EXPECT_EQ(test::read_file(dir.path() / "err"), "");
}

// The caller reads the prompt and goes: the result line cannot be written.
TEST(interp_eval, reader_gone_after_the_prompt) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  auto d = test::start_dialogue(INTERP_EVAL, dir.path());
  EXPECT_EQ(test::read_output(d, prompt.size()), prompt);
  test::close_output(d);
  ASSERT_TRUE(test::write_input(d, "3\n"));
  EXPECT_EQ(test::finish(d), 1);
  EXPECT_EQ(test::read_file(dir.path() / "err"),
            std::string("interp_eval: blad zapisu: ") + test::broken_pipe_reason + "\n");
}

}  // namespace
