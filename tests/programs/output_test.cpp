// Standard output that cannot be written, for both programs: a full device, a
// pipe whose reader has gone (SIGPIPE ignored) and a terminal that has hung up,
// where the failed line-buffered write leaves nothing for the flush to fail
// on. Each gives "blad zapisu" with the reason and exit status 1.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support.h"

namespace {

struct sink {
  const char* name;
  test::launch how;
  const char* reason;
  bool posix_only;  // /dev/full and terminals that hang up
};

const sink sinks[] = {
    {"full_device", {.stdout_path = "/dev/full"}, "No space left on device", true},
    {"pipe_without_reader",
     {.stdout_broken = test::broken_output::pipe},
     test::broken_pipe_reason,
     false},
    {"hung_up_terminal",
     {.stdout_broken = test::broken_output::terminal},
     "Input/output error",
     true},
};

struct program {
  const char* name;
  const char* path;
};

const program programs[] = {{"interp_eval", INTERP_EVAL}, {"interp_table", INTERP_TABLE}};

// Name the cases in test listings instead of dumping their bytes.
void PrintTo(const sink& s, std::ostream* os) {
  *os << s.name;
}
void PrintTo(const program& p, std::ostream* os) {
  *os << p.name;
}

class output_fails : public testing::TestWithParam<std::tuple<program, sink>> {};

TEST_P(output_fails, with_a_message_and_status_1) {
  const auto& [prog, where] = GetParam();
#ifdef _WIN32
  if (where.posix_only)
    GTEST_SKIP() << "no " << where.name << " on Windows";
#endif
  const test::temp_dir dir;
  dir.write("plik.txt", "0 1\n1 3\n2 2\n");
  dir.write("wezly.txt", "0 1\n1 3\n2 2\n");
  std::string points;
  for (int i = 0; i < 52; ++i)
    points += std::to_string(i) + "\n";
  dir.write("ppodzialu.txt", points);
  test::launch how = where.how;
  how.input = "1.5\n";
  const auto r = test::run(prog.path, dir.path(), how);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(prog.name) + ": blad zapisu: " + where.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(sinks, output_fails,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(sinks)),
                         [](const auto& c) {
                           std::string name = std::get<0>(c.param).name;
                           return name.append("_").append(std::get<1>(c.param).name);
                         });

}  // namespace
