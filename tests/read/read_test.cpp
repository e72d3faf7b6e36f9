// Reading number files: the accepted forms, the faults with their positions,
// node pairing, and the same outcome at every chunk size.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <vector>

#include "interp.h"
#include "read/read_chunked.h"
#include "support.h"

namespace {

using interp::read_errc;

// Chunk sizes at which the file reader's cases run: tiny ones put every number,
// line break, byte order mark and fault across chunk boundaries.
constexpr std::size_t chunk_sizes[] = {1, 2, 3, 16, interp::read_chunk_size};

// Bit patterns, so that a zero's sign counts.
template <class T>
std::vector<std::uint64_t> bits(const std::vector<T>& values) {
  using word = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  // A float's 32-bit pattern is widened to 64 bits, so both precisions share one result type. For
  // example 0.0f gives 0 and -0.0f gives 0x80000000, two values that == on the floats would call
  // equal.
  std::vector<std::uint64_t> out;
  out.reserve(values.size());
  for (T v : values)
    out.push_back(std::bit_cast<word>(v));
  return out;
}

// A read-only stream over `text` that, once the text is spent, either ends or
// fails with EIO, as a disk or a network file system can midway. Windows has
// no such stream (fopencookie): there the text is a file, which only ends.
struct source {
  std::string text;
  // Takes effect only through read_source. The Windows open_source does not look at it, so a test
  // that needs the failure has to check failing_streams first.
  bool fails_at_end = false;
  // Offset of the next byte to hand out. It does not pass text.size(), and being equal to it means
  // that the text is spent.
  std::size_t at = 0;
#ifdef _WIN32
  // Holds the file behind the stream. The folder goes when the source does, so the stream has to
  // be closed before that.
  test::temp_dir dir;
#endif
};

#ifdef _WIN32
constexpr bool failing_streams = false;

// Binary mode keeps "\r\n" as the test wrote it; text mode on Windows would turn it into "\n"
// before the reader saw it.
std::FILE* open_source(source& s) {
  return std::fopen(s.dir.write("text", s.text).c_str(), "rb");
}
#else
constexpr bool failing_streams = true;

// Keeps the contract of a fopencookie read function: the number of bytes given, 0 at the end, or
// -1 with errno set. Once the text is spent each further call gives the same answer, so reading
// again does not get past the failure.
ssize_t read_source(void* cookie, char* buffer, std::size_t size) {
  auto& s = *static_cast<source*>(cookie);
  if (s.at == s.text.size()) {
    if (!s.fails_at_end)
      return 0;
    errno = EIO;
    return -1;
  }
  // A request may be larger than what is left: with 5 bytes of text, `at` at 3 and a size of 4096,
  // n is 2, and the next call finds the text spent.
  const std::size_t n = std::min(size, s.text.size() - s.at);
  s.text.copy(buffer, n, s.at);
  s.at += n;
  return static_cast<ssize_t>(n);
}

// The cookie is the address of `s`, not a copy, so the source must stay in place until the stream
// is closed. With no close function given, fclose leaves the source to its owner.
std::FILE* open_source(source& s) {
  return fopencookie(&s, "r", {read_source, nullptr, nullptr, nullptr});
}
#endif

// Runs the chunked reader with SIZE_MAX as the limit, so that no number is held back from
// `values`. Whatever `values` held before is passed on as it is, which lets a test plant an old
// value and see whether the reader clears it.
template <class T>
interp::read_result read_text(const std::string& text, std::vector<T>& values,
                              std::size_t chunk = interp::read_chunk_size,
                              bool fails_at_end = false) {
  source s{text, fails_at_end};
  std::FILE* in = open_source(s);
  auto r = interp::read_numbers_chunked(in, values, SIZE_MAX, chunk);
  // The reader has to leave the stream open, since it is closed here, while `s`, which the stream
  // reads from, still exists.
  std::fclose(in);
  return r;
}

// GoogleTest wants unique names of letters, digits and underscores, and Combine runs one case at
// several chunk sizes. The size is therefore added to the name: "comma" at 16 becomes
// "comma_chunk16".
template <class Case>
std::string name_with_chunk(const testing::TestParamInfo<std::tuple<Case, std::size_t>>& info) {
  std::string name = std::get<0>(info.param).name;
  return name.append("_chunk").append(std::to_string(std::get<1>(info.param)));
}

struct good_case {
  const char* name;
  std::string text;
  std::vector<float> values;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const good_case& c, std::ostream* os) {
  *os << c.name;
}

class read_good : public testing::TestWithParam<std::tuple<good_case, std::size_t>> {};

TEST_P(read_good, reads_the_numbers) {
  const auto& [c, chunk] = GetParam();
  // The 42 must be gone after the read. For empty text the expected vector is empty, so a reader
  // that appended, or left `values` alone when it found nothing, would fail.
  std::vector<float> values{42.0f};
  const auto r = read_text(c.text, values, chunk);
  ASSERT_EQ(r.ec, read_errc::ok) << interp::describe("numbers.txt", r);
  EXPECT_EQ(bits(values), bits(c.values));
  EXPECT_EQ(r.count, c.values.size());
}

// Numbers need no white space between them: a sign or a second point ends one and starts the next,
// so "1.5.3" is 1.5 and 0.3. An exponent mark without digits is taken with its number and ignored
// ("2e+" is 2), and a sign or point that starts no number is skipped, so "+-5" is -5. A value too
// small for a float becomes a zero with its sign. The byte order mark is a separate literal
// because a hex escape would otherwise swallow a hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    forms, read_good,
    testing::Combine(
        testing::Values(
            good_case{"empty", "", {}}, good_case{"only_white_space", " \t\n\v\f\r\n  ", {}},
            good_case{"two_lines", "0 1\n2 3", {0, 1, 2, 3}},
            good_case{"crlf_and_trailing_break", "0 1\r\n2 3\r\n", {0, 1, 2, 3}},
            good_case{
                "forms", "1e2 1E-2 -0.5 .5 +3 007 2. 2.e1", {100, 0.01f, -0.5f, 0.5f, 3, 7, 2, 20}},
            good_case{"exponent_signs", "1e+2 1E+2 -2.5e-1 +1e+1 .5e+1", {100, 100, -0.25f, 10, 5}},
            good_case{"numbers_end_at_the_end_of_the_file",
                      "1 22 333 4444 55555 -666666",
                      {1, 22, 333, 4444, 55555, -666666}},
            good_case{"sign_starts_a_number", "1-2", {1, -2}},
            good_case{"second_point_starts_a_number", "1.5.3", {1.5f, 0.3f}},
            good_case{"dangling_exponent", "2e 2e+ 2E-\t7 2e", {2, 2, 2, 7, 2}},
            good_case{"lone_sign_or_point_is_skipped", "- . +\n+-5 ..5", {-5, 0.5f}},
            good_case{"byte_order_mark",
                      "\xEF\xBB\xBF"
                      "1 2",
                      {1, 2}},
            good_case{"only_a_byte_order_mark", "\xEF\xBB\xBF", {}},
            good_case{"many_digits",
                      "0.000000000000000000000000000000000000000000000000001e50 "
                      "123456789012345678901234567890e-29",
                      {0.1f, 1.23456789f}},
            good_case{"largest_float", "3.4028235e38 -3.4028235e38", {FLT_MAX, -FLT_MAX}},
            good_case{"underflow_keeps_sign_and_subnormals",
                      "1e-50 -1e-50 +1e-50 1.4e-45 "
                      "-0.00000000000000000000000000000000000000000000000000000000001e5",
                      {0.0f, -0.0f, 0.0f, std::bit_cast<float>(std::uint32_t{1}), -0.0f}}),
        testing::ValuesIn(chunk_sizes)),
    name_with_chunk<good_case>);

struct bad_case {
  const char* name;
  std::string text;
  read_errc ec;
  // Both count from 1. For a bad character they point at that character, for a number out of range
  // at its first character, the sign included.
  std::uint64_t line, column;
  // The offending text as quoted in the message: it stops at white space or after 16 letters, and
  // control bytes, bytes above ASCII, quotes and backslashes appear as \xNN. It is empty for a
  // number out of range.
  std::string excerpt;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const bad_case& c, std::ostream* os) {
  *os << c.name;
}

class read_bad : public testing::TestWithParam<std::tuple<bad_case, std::size_t>> {};

TEST_P(read_bad, reports_where) {
  const auto& [c, chunk] = GetParam();
  // Starts non-empty so that the last check proves clearing. It also covers numbers read before
  // the fault: "1 2\n3 x" has three good ones, and none may remain.
  std::vector<float> values{42.0f};
  const auto r = read_text(c.text, values, chunk);
  EXPECT_EQ(r.ec, c.ec);
  EXPECT_EQ(r.line, c.line);
  EXPECT_EQ(r.column, c.column);
  EXPECT_EQ(r.excerpt, c.excerpt);
  EXPECT_TRUE(values.empty());
}

// A leading byte order mark takes up no column, so the "x" after it is at column 1; a second mark,
// or one after a number, is a fault. In "2e+x" the dangling "2e+" is accepted and only the x at
// column 4 is reported. The zero byte needs the explicit length 4, as a plain C string would end
// before it. "0.00001e44" is 1e39, above the largest float of about 3.4e38, though its mantissa is
// small. The "nan" after 65534 spaces lies across offset 65536.
INSTANTIATE_TEST_SUITE_P(
    faults, read_bad,
    testing::Combine(
        testing::Values(
            bad_case{"letter", "1 2\n3 x", read_errc::bad_char, 2, 3, "x"},
            bad_case{"comma", "1,5", read_errc::bad_char, 1, 2, ",5"},
            bad_case{"nan_and_inf", "  nan inf", read_errc::bad_char, 1, 3, "nan"},
            bad_case{"after_dangling_exponent", "2e+x", read_errc::bad_char, 1, 4, "x"},
            bad_case{"after_crlf", "1\r\n\r\n  #", read_errc::bad_char, 3, 3, "#"},
            bad_case{"nul_byte", std::string("1 2\0", 4), read_errc::bad_char, 1, 4, "\\x00"},
            bad_case{"control_and_utf8_bytes", "1 \x01\x7f\xc4\x85\"\\", read_errc::bad_char, 1, 3,
                     "\\x01\\x7f\\xc4\\x85\\x22\\x5c"},
            bad_case{"long_word_quoted_short", "abcdefghijklmnopqrstuvwxyz", read_errc::bad_char, 1,
                     1, "abcdefghijklmnop"},
            bad_case{"after_byte_order_mark",
                     "\xEF\xBB\xBF"
                     "x",
                     read_errc::bad_char, 1, 1, "x"},
            bad_case{"partial_byte_order_mark", "\xEF\xBB 1", read_errc::bad_char, 1, 1,
                     "\\xef\\xbb"},
            bad_case{"second_byte_order_mark",
                     "\xEF\xBB\xBF\xEF\xBB\xBF"
                     "1",
                     read_errc::bad_char, 1, 1, "\\xef\\xbb\\xbf1"},
            bad_case{"byte_order_mark_after_a_number", "1 \xEF\xBB\xBF", read_errc::bad_char, 1, 3,
                     "\\xef\\xbb\\xbf"},
            // Offset 48 starts a chunk at every small chunk size.
            bad_case{"byte_order_mark_starting_a_chunk",
                     std::string("1").append(47, ' ').append("\xEF\xBB\xBF"
                                                             "2"),
                     read_errc::bad_char, 1, 49, "\\xef\\xbb\\xbf2"},
            bad_case{"excerpt_across_the_default_chunk", std::string(65534, ' ').append("nan"),
                     read_errc::bad_char, 1, 65535, "nan"},
            bad_case{"exponent_mark_after_a_sign", "1\n-e5", read_errc::bad_char, 2, 2, "e5"},
            bad_case{"exponent_mark_after_a_point", ".e5", read_errc::bad_char, 1, 2, "e5"},
            bad_case{"too_large", "1e39", read_errc::out_of_range, 1, 1, ""},
            bad_case{"too_large_with_signs", "+1e+39", read_errc::out_of_range, 1, 1, ""},
            bad_case{"too_large_small_mantissa", "0.00001e44", read_errc::out_of_range, 1, 1, ""},
            bad_case{"too_large_negative", "1\n  -3.5e38 2", read_errc::out_of_range, 2, 3, ""},
            bad_case{"too_large_at_end", "1 99999999999999999999999999999999999999999",
                     read_errc::out_of_range, 1, 3, ""}),
        testing::ValuesIn(chunk_sizes)),
    name_with_chunk<bad_case>);

// A stream that fails midway, past the first default chunk, fails the read:
// the numbers before the failure are not taken for the whole file.
TEST(read_numbers, read_error_midway) {
  // A run-time check rather than #if, so the test is compiled on both platforms and shows up as
  // skipped on Windows.
  if (!failing_streams)
    GTEST_SKIP() << "no stream that fails midway on Windows";
  // 80000 bytes of valid numbers, so the failure of the stream is the only reason for the read to
  // fail.
  std::string text;
  for (int i = 0; i < 40000; ++i)
    text += "1 ";
  for (const std::size_t chunk : chunk_sizes) {
    std::vector<float> values;
    // read_text builds a new source for each call, so each chunk size starts at the first byte and
    // meets the failure at the same place.
    const auto r = read_text(text, values, chunk, true);
    EXPECT_EQ(r.ec, read_errc::read_failed) << chunk;
    EXPECT_EQ(r.sys_errno, EIO) << chunk;
    EXPECT_TRUE(values.empty());
  }
}

// The limits are those of double: 1e39, too large for a float, is read here, and -2.5e-320
// survives as a subnormal. 1e-400 is below the smallest subnormal and becomes a zero that keeps
// its sign, hence the comparison by bits. 1e309 exceeds the largest double, about 1.8e308.
TEST(read_numbers, double_precision) {
  const test::temp_dir dir;
  std::vector<double> values;
  auto r = interp::read_numbers(
      dir.write("a.txt", "0.1 1e39 -2.5e-320 -1e-400 +1e-400 1e+2").c_str(), values);
  ASSERT_EQ(r.ec, read_errc::ok);
  EXPECT_EQ(bits(values), bits(std::vector<double>{0.1, 1e39, -2.5e-320, -0.0, 0.0, 100}));
  for (const char* too_large : {"1 1e309", "1 +1e+309", "1 -1e309"}) {
    r = interp::read_numbers(dir.write("b.txt", too_large).c_str(), values);
    EXPECT_EQ(r.ec, read_errc::out_of_range) << too_large;
    EXPECT_EQ(r.column, 3u) << too_large;
  }
}

// The limit bounds what is stored, not what is read: with a limit of 2 the vector holds 1 and 2
// while count is 5, so a caller can tell that the file held more than it got.
TEST(read_numbers, limit_stores_a_prefix_and_counts_all) {
  const test::temp_dir dir;
  std::vector<double> values;
  const auto r = interp::read_numbers(dir.write("a.txt", "1 2 3 4 5").c_str(), values, 2);
  ASSERT_EQ(r.ec, read_errc::ok);
  EXPECT_EQ(values, (std::vector<double>{1, 2}));
  EXPECT_EQ(r.count, 5u);
}

// A number, a line count and a fault that straddle the reader's chunks.
TEST(read_numbers, across_chunk_boundaries) {
  const test::temp_dir dir;
  // The first number starts at offset 65534, so "12" lies before offset 65536 and "3.25" after it.
  std::string text(65534, ' ');
  text += "123.25 7\n";
  // A single number of 200003 bytes, longer than three blocks of 65536. Its last digit is far too
  // small to matter, so it reads as exactly 1.
  text += "1." + std::string(200000, '0') + "1\n";
  text += std::string(70000, '\n') + "  -0.5e1";
  std::vector<float> values;
  auto r = interp::read_numbers(dir.write("a.txt", text).c_str(), values);
  ASSERT_EQ(r.ec, read_errc::ok);
  EXPECT_EQ(values, (std::vector<float>{123.25f, 7, 1, -5}));

  r = interp::read_numbers(dir.write("b.txt", text + "\n 1e40").c_str(), values);
  EXPECT_EQ(r.ec, read_errc::out_of_range);
  EXPECT_EQ(r.line, 70004u);
  EXPECT_EQ(r.column, 2u);
}

TEST(read_numbers, unreadable_files) {
  const test::temp_dir dir;
  std::vector<float> values;
  // Goes through string() because a path's own c_str() gives wide characters on Windows.
  auto r = interp::read_numbers((dir.path() / "missing.txt").string().c_str(), values);
  EXPECT_EQ(r.ec, read_errc::open_failed);
  EXPECT_EQ(r.sys_errno, ENOENT);
  EXPECT_EQ(interp::describe("missing.txt", r), "missing.txt: No such file or directory");
  // A folder opens on Linux and fails to read; Windows refuses to open it.
  r = interp::read_numbers(dir.path().string().c_str(), values);
#ifdef _WIN32
  EXPECT_EQ(r.ec, read_errc::open_failed);
  EXPECT_EQ(r.sys_errno, EACCES);
#else
  EXPECT_EQ(r.ec, read_errc::read_failed);
  EXPECT_EQ(r.sys_errno, EISDIR);
#endif
}

// Numbers are paired in the order they come, whatever the line breaks: "0\n1\r\n2 3 4" gives {0,
// 1} and {2, 3}. The 4 left over is dropped without making the read fail.
TEST(read_nodes, pairs_values_and_drops_an_unpaired_one) {
  const test::temp_dir dir;
  for (const char* text : {"0 1\n2 3\n", "0 1 2 3", "0\n1\r\n2 3 4"}) {
    std::vector<interp::wezel> wezly;
    const auto r = interp::read_nodes(dir.write("n.txt", text).c_str(), wezly);
    ASSERT_EQ(r.ec, read_errc::ok);
    EXPECT_EQ(wezly, (std::vector<interp::wezel>{{0, 1}, {2, 3}})) << text;
  }
}

TEST(read_nodes, fault_leaves_no_table) {
  const test::temp_dir dir;
  // Both the old pair and {0, 1}, which was read before the fault, must be gone afterwards; a
  // caller never sees part of a table.
  std::vector<interp::wezel> wezly{{1, 2}};
  const auto r = interp::read_nodes(dir.write("n.txt", "0 1\n2 y").c_str(), wezly);
  EXPECT_EQ(interp::describe("n.txt", r), "n.txt:2:3: niepoprawna liczba \"y\"");
  EXPECT_TRUE(wezly.empty());
}

struct stdin_case {
  const char* name;
  std::string text;
  read_errc ec;
  // Compared only when ec is ok; in the failing cases it is a filler, and `message` is compared
  // instead.
  float value;
  int next;  // the character left unread, or EOF
  std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const stdin_case& c, std::ostream* os) {
  *os << c.name;
}

class read_one : public testing::TestWithParam<stdin_case> {};

TEST_P(read_one, from_a_stream) {
  source s{GetParam().text};
  std::FILE* in = open_source(s);
  ASSERT_NE(in, nullptr);
  float x = 42.0f;
  const auto r = interp::read_number(in, x);
  EXPECT_EQ(r.ec, GetParam().ec);
  if (r.ec == read_errc::ok) {
    // Compared as bits because -1e-50 must give -0.0f, which == would accept as 0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(GetParam().value));
  } else {
    EXPECT_EQ(interp::describe("in", r), GetParam().message);
  }
  // Must come before fclose. It shows that the reader took nothing beyond the number, so a later
  // read from the same stream goes on at the right character.
  EXPECT_EQ(std::getc(in), GetParam().next);
  std::fclose(in);
}

// This reader is stricter than the one for files: a lone sign or point is a fault, not skipped,
// and the position is that of the sign, so "-e5" reports "-" at column 1 and leaves the e unread.
// A bad letter is quoted alone and left in the stream. Blank lines before the number are skipped
// but counted, which puts the "a" of "\n abc" at 2:2. A number out of range is still consumed
// whole, so the line break after "1e39" is next.
INSTANTIATE_TEST_SUITE_P(
    cases, read_one,
    testing::Values(stdin_case{"plain", "1.5\n", read_errc::ok, 1.5f, '\n', ""},
                    stdin_case{"blank_lines_and_text_after", "\n\n  \t-3e0 reszta\n", read_errc::ok,
                               -3, ' ', ""},
                    stdin_case{"ends_at_eof", "7", read_errc::ok, 7, EOF, ""},
                    stdin_case{"exponent_sign", "1e+2\n", read_errc::ok, 100, '\n', ""},
                    stdin_case{"underflow_keeps_sign", "-1e-50 ", read_errc::ok, -0.0f, ' ', ""},
                    stdin_case{"dangling_exponent", "2e+x", read_errc::ok, 2, 'x', ""},
                    stdin_case{"empty", "", read_errc::no_number, 0, EOF, "in: brak liczby"},
                    stdin_case{"only_blank_lines", "\n\n", read_errc::no_number, 0, EOF,
                               "in: brak liczby"},
                    stdin_case{"letter", "\n abc\n", read_errc::bad_char, 0, 'a',
                               "in:2:2: niepoprawna liczba \"a\""},
                    stdin_case{"lone_sign", "-\n", read_errc::bad_char, 0, '\n',
                               "in:1:1: niepoprawna liczba \"-\""},
                    stdin_case{"exponent_mark_after_a_sign", "-e5", read_errc::bad_char, 0, 'e',
                               "in:1:1: niepoprawna liczba \"-\""},
                    stdin_case{"exponent_mark_after_a_point", ".e5", read_errc::bad_char, 0, 'e',
                               "in:1:1: niepoprawna liczba \".\""},
                    stdin_case{"too_large", "1e39\n", read_errc::out_of_range, 0, '\n',
                               "in:1:1: liczba poza zakresem"},
                    stdin_case{"too_large_with_signs", "\n+1e+39", read_errc::out_of_range, 0, EOF,
                               "in:2:1: liczba poza zakresem"}),
    [](const auto& c) { return c.param.name; });

// Standard input that fails before or inside the number.
TEST(read_number, read_error) {
  if (!failing_streams)
    GTEST_SKIP() << "no stream that fails midway on Windows";
  // In " 12" the digits are followed by a failure, not by the end of the stream, so 12 may be only
  // part of a number and is not accepted. At a real end of file, "7" is.
  for (const char* text : {"  ", " 12"}) {
    source s{text, true};
    std::FILE* in = open_source(s);
    float x = 0.0f;
    const auto r = interp::read_number(in, x);
    std::fclose(in);
    EXPECT_EQ(interp::describe("in", r), "in: Input/output error") << text;
  }
}

// The reason of a system failure is the errno saved in the result, whatever
// errno holds when the message is made.
TEST(describe, every_outcome_in_the_programs_words) {
  using interp::read_result;
  // Fields not named keep their defaults. Only a bad character and a number out of range print
  // line and column; the two system failures print the system's text for sys_errno.
  const std::pair<read_result, const char*> cases[] = {
      {{.ec = read_errc::open_failed, .sys_errno = EACCES}, "f: Permission denied"},
      {{.ec = read_errc::read_failed, .sys_errno = EISDIR}, "f: Is a directory"},
      {{.ec = read_errc::bad_char, .line = 3, .column = 17, .excerpt = "x"},
       "f:3:17: niepoprawna liczba \"x\""},
      {{.ec = read_errc::out_of_range, .line = 2, .column = 1}, "f:2:1: liczba poza zakresem"},
      {{.ec = read_errc::no_number}, "f: brak liczby"},
      {{.ec = read_errc::too_many}, "f: za duzo wezlow"},
      {{.ec = read_errc::no_memory}, "f: brak pamieci"},
  };
  for (const auto& [r, text] : cases) {
    // A describe that looked at errno would print the text for ENOSPC instead of the one for
    // EACCES or EISDIR.
    errno = ENOSPC;
    EXPECT_EQ(interp::describe("f", r), text);
  }
}

}  // namespace
