// interp_eval end to end: the built program in a fresh folder.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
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
        failure{"input_ends", parabola, "\n  \n", true, "standardowe wejscie: brak liczby"},
        failure{"input_not_a_number", parabola, "abc\n", true,
                "standardowe wejscie:1:1: niepoprawna liczba \"a\""},
        failure{"input_lone_sign", parabola, " -\n", true,
                "standardowe wejscie:1:2: niepoprawna liczba \"-\""},
        failure{"input_out_of_range", parabola, "-1e40\n", true,
                "standardowe wejscie:1:1: liczba poza zakresem"}),
    [](const auto& c) { return c.param.name; });

TEST(interp_eval, node_file_is_a_folder) {
  const test::temp_dir dir;
  std::filesystem::create_directory(dir.path() / "plik.txt");
  const auto r = eval(dir, "1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "interp_eval: plik.txt: Is a directory\n");
}

// Reads from fd until `want` bytes have come or 10 s pass without any.
std::string read_exactly(int fd, std::size_t want) {
  std::string got;
  char buffer[256];
  while (got.size() < want) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10000) != 1)
      break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
      break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

// interp_eval started in dir on two pipes, its standard error in dir/err, and
// SIGPIPE ignored as a shell script may leave it.
struct dialogue {
  pid_t pid = -1;
  int to_child = -1;
  int from_child = -1;
};

dialogue start_over_pipes(const test::temp_dir& dir) {
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0)
    return {};
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0)
      _exit(126);
    const int err = open("err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    dup2(err, 2);
    for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1], err})
      close(fd);
    std::signal(SIGPIPE, SIG_IGN);
    execl(INTERP_EVAL, INTERP_EVAL, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  return {pid, to_child[1], from_child[0]};
}

int wait_for(const dialogue& d) {
  int status = 0;
  waitpid(d.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A caller on two pipes sees the prompt before it writes anything, and the
// result as soon as it has written one line, with standard input still open.
TEST(interp_eval, answers_over_pipes_without_end_of_input) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  const dialogue d = start_over_pipes(dir);
  ASSERT_GT(d.pid, 0);
  EXPECT_EQ(read_exactly(d.from_child, prompt.size()), prompt);
  ASSERT_EQ(write(d.to_child, "3\n", 2), 2);
  const std::string line = result + "-2\n";
  EXPECT_EQ(read_exactly(d.from_child, line.size()), line);
  close(d.to_child);
  close(d.from_child);
  EXPECT_EQ(wait_for(d), 0);
  EXPECT_EQ(test::read_file(dir.path() / "err"), "");
}

// The caller reads the prompt and goes: the result line cannot be written.
TEST(interp_eval, reader_gone_after_the_prompt) {
  const test::temp_dir dir;
  dir.write("plik.txt", parabola);
  const dialogue d = start_over_pipes(dir);
  ASSERT_GT(d.pid, 0);
  EXPECT_EQ(read_exactly(d.from_child, prompt.size()), prompt);
  close(d.from_child);
  ASSERT_EQ(write(d.to_child, "3\n", 2), 2);
  close(d.to_child);
  EXPECT_EQ(wait_for(d), 1);
  EXPECT_EQ(test::read_file(dir.path() / "err"), "interp_eval: blad zapisu: Broken pipe\n");
}

}  // namespace
