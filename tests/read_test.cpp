// Reading number files: the accepted forms, the faults with their positions,
// node pairing and streaming across chunk boundaries.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "interp.h"
#include "support.h"

namespace {

using interp::read_errc;

// Bit patterns, so that a zero's sign counts.
template <class T>
std::vector<std::uint64_t> bits(const std::vector<T>& values) {
  using word = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  // One result type serves float and double. The pattern of a float fills the low 32 bits, so 1.0f
  // becomes 0x3F800000, and vectors compare equal only if their elements match bit for bit.
  std::vector<std::uint64_t> out;
  out.reserve(values.size());
  for (T v : values)
    out.push_back(std::bit_cast<word>(v));
  return out;
}

struct good_case {
  const char* name;
  std::string text;
  // The expected numbers in file order, already rounded to float, since the comparison leaves no
  // tolerance.
  std::vector<float> values;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const good_case& c, std::ostream* os) {
  *os << c.name;
}

class read_good : public testing::TestWithParam<good_case> {};

// Each case writes its text to a file in a folder of its own, so cases share nothing and may run
// in parallel. The folder object must outlive the read, as its destructor removes the file.
TEST_P(read_good, reads_the_numbers) {
  const test::temp_dir dir;
  const auto path = dir.write("numbers.txt", GetParam().text);
  // A leftover 42 would show that the reader added to the vector instead of replacing its
  // contents.
  std::vector<float> values{42.0f};
  const auto r = interp::read_numbers(path.c_str(), values);
  // Stops the case here on a failed read, with the reader's own message, rather than going on to
  // compare numbers that were not read.
  ASSERT_EQ(r.ec, read_errc::ok) << interp::describe("numbers.txt", r);
  EXPECT_EQ(bits(values), bits(GetParam().values));
  EXPECT_EQ(r.count, GetParam().values.size());
}

// In "2E-\t7" the tab ends the unfinished exponent, giving 2 and then 7. The long literals check
// that digits and exponent are weighed together: thirty digits with e-29 come to about 1.23.
// 1.4e-45 rounds to the smallest subnormal, whose bit pattern is 1, while 1e-50 rounds to zero and
// keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    forms, read_good,
    testing::Values(good_case{"empty", "", {}},
                    good_case{"only_white_space", " \t\n\v\f\r\n  ", {}},
                    good_case{"two_lines", "0 1\n2 3", {0, 1, 2, 3}},
                    good_case{"crlf_and_trailing_break", "0 1\r\n2 3\r\n", {0, 1, 2, 3}},
                    good_case{"forms",
                              "1e2 1E-2 -0.5 .5 +3 007 2. 2.e1",
                              {100, 0.01f, -0.5f, 0.5f, 3, 7, 2, 20}},
                    good_case{"sign_starts_a_number", "1-2", {1, -2}},
                    good_case{"second_point_starts_a_number", "1.5.3", {1.5f, 0.3f}},
                    good_case{"dangling_exponent", "2e 2e+ 2E-\t7 2e", {2, 2, 2, 7, 2}},
                    good_case{"lone_sign_or_point_is_skipped", "- . +\n+-5 ..5", {-5, 0.5f}},
                    good_case{"byte_order_mark",
                              "\xEF\xBB\xBF"
                              "1 2",
                              {1, 2}},
                    good_case{"many_digits",
                              "0.000000000000000000000000000000000000000000000000001e50 "
                              "123456789012345678901234567890e-29",
                              {0.1f, 1.23456789f}},
                    good_case{"largest_float", "3.4028235e38 -3.4028235e38", {FLT_MAX, -FLT_MAX}},
                    good_case{"underflow_keeps_sign_and_subnormals",
                              "1e-50 -1e-50 1.4e-45",
                              {0.0f, -0.0f, std::bit_cast<float>(std::uint32_t{1})}}),
    [](const auto& c) { return c.param.name; });

struct bad_case {
  const char* name;
  std::string text;
  read_errc ec;
  std::uint64_t line, column;
  std::string excerpt;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const bad_case& c, std::ostream* os) {
  *os << c.name;
}

class read_bad : public testing::TestWithParam<bad_case> {};

TEST_P(read_bad, reports_where) {
  const test::temp_dir dir;
  const auto path = dir.write("numbers.txt", GetParam().text);
  // Starts empty, so the check at the end is about numbers read before the fault: "1,5" has a good
  // 1 before the comma, and it must not be handed over.
  std::vector<float> values;
  const auto r = interp::read_numbers(path.c_str(), values);
  EXPECT_EQ(r.ec, GetParam().ec);
  EXPECT_EQ(r.line, GetParam().line);
  EXPECT_EQ(r.column, GetParam().column);
  EXPECT_EQ(r.excerpt, GetParam().excerpt);
  EXPECT_TRUE(values.empty());
}

INSTANTIATE_TEST_SUITE_P(
    faults, read_bad,
    testing::Values(
        bad_case{"letter", "1 2\n3 x", read_errc::bad_char, 2, 3, "x"},
        bad_case{"comma", "1,5", read_errc::bad_char, 1, 2, ",5"},
        bad_case{"nan_and_inf", "  nan inf", read_errc::bad_char, 1, 3, "nan"},
        bad_case{"after_dangling_exponent", "2e+x", read_errc::bad_char, 1, 4, "x"},
        bad_case{"after_crlf", "1\r\n\r\n  #", read_errc::bad_char, 3, 3, "#"},
        bad_case{"nul_byte", std::string("1 2\0", 4), read_errc::bad_char, 1, 4, "\\x00"},
        bad_case{"control_and_utf8_bytes", "1 \x01\x7f\xc4\x85\"\\", read_errc::bad_char, 1, 3,
                 "\\x01\\x7f\\xc4\\x85\\x22\\x5c"},
        bad_case{"long_word_quoted_short", "abcdefghijklmnopqrstuvwxyz", read_errc::bad_char, 1, 1,
                 "abcdefghijklmnop"},
        bad_case{"after_byte_order_mark",
                 "\xEF\xBB\xBF"
                 "x",
                 read_errc::bad_char, 1, 1, "x"},
        bad_case{"partial_byte_order_mark", "\xEF\xBB 1", read_errc::bad_char, 1, 1, "\\xef\\xbb"},
        bad_case{"too_large", "1e39", read_errc::out_of_range, 1, 1, ""},
        bad_case{"too_large_negative", "1\n  -3.5e38 2", read_errc::out_of_range, 2, 3, ""},
        bad_case{"too_large_at_end", "1 99999999999999999999999999999999999999999",
                 read_errc::out_of_range, 1, 3, ""}),
    [](const auto& c) { return c.param.name; });

// The same "1e39" that is out of range for float is an ordinary double, so the range check has to
// depend on the element type. 1e309 is too large for both.
TEST(read_numbers, double_precision) {
  const test::temp_dir dir;
  std::vector<double> values;
  auto r = interp::read_numbers(dir.write("a.txt", "0.1 1e39 -2.5e-320").c_str(), values);
  ASSERT_EQ(r.ec, read_errc::ok);
  EXPECT_EQ(bits(values), bits(std::vector<double>{0.1, 1e39, -2.5e-320}));
  r = interp::read_numbers(dir.write("b.txt", "1 1e309").c_str(), values);
  EXPECT_EQ(r.ec, read_errc::out_of_range);
  EXPECT_EQ(r.column, 3u);
}

// Reading goes on after the second number, when the limit is reached; otherwise count could not be
// 5.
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
  // These spaces place "123.25" across offset 65536: "12" before it, "3.25" after it.
  std::string text(65534, ' ');
  text += "123.25 7\n";
  // The fraction runs over several blocks of 65536 bytes, so a number may be longer than a block.
  // The final 1 is lost in rounding and the value is 1.
  text += "1." + std::string(200000, '0') + "1\n";
  // 70000 empty lines take more than one block, so the line count has to be carried from block to
  // block.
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
  auto r = interp::read_numbers((dir.path() / "missing.txt").c_str(), values);
  EXPECT_EQ(r.ec, read_errc::open_failed);
  EXPECT_EQ(r.sys_errno, ENOENT);
  EXPECT_EQ(interp::describe("missing.txt", r), "missing.txt: No such file or directory");
  // On Linux a folder can be opened for reading and fails only at the first read, so this reaches
  // read_failed and not open_failed.
  r = interp::read_numbers(dir.path().c_str(), values);
  EXPECT_EQ(r.ec, read_errc::read_failed);
  EXPECT_EQ(r.sys_errno, EISDIR);
}

// Pairs may share a line or be split over two; only the order of the numbers counts. In the third
// text the fifth number has no partner and is left out, yet the result is still ok.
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
  // The table starts with a pair in it to show that a fault empties it, instead of leaving old
  // nodes that could pass for the new ones.
  std::vector<interp::wezel> wezly{{1, 2}};
  const auto r = interp::read_nodes(dir.write("n.txt", "0 1\n2 y").c_str(), wezly);
  EXPECT_EQ(interp::describe("n.txt", r), "n.txt:2:3: niepoprawna liczba \"y\"");
  EXPECT_TRUE(wezly.empty());
}

struct stdin_case {
  const char* name;
  std::string text;
  read_errc ec;
  // Used only by cases whose ec is ok; the others are judged by `message`.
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
  // A copy, because the parameter is const and fmemopen takes a pointer to writable memory. It has
  // to live until fclose, as the stream reads straight from this buffer.
  std::string text = GetParam().text;
  std::FILE* in = fmemopen(text.data(), text.size(), "r");
  ASSERT_NE(in, nullptr);
  float x = 42.0f;
  const auto r = interp::read_number(in, x);
  EXPECT_EQ(r.ec, GetParam().ec);
  if (r.ec == read_errc::ok) {
    EXPECT_EQ(x, GetParam().value);
  } else {
    EXPECT_EQ(interp::describe("in", r), GetParam().message);
  }
  // The character that ended the number must still be in the stream: after "1.5\n" it is the line
  // break, after "7" there is only EOF.
  EXPECT_EQ(std::getc(in), GetParam().next);
  std::fclose(in);
}

// Unlike in files, a lone "-" is a fault here, and it is consumed, so the line break comes next. A
// letter is reported but not consumed. White space alone gives no_number, whose message has no
// position. "reszta" after -3e0 does no harm, since reading stops at the space before it.
INSTANTIATE_TEST_SUITE_P(
    cases, read_one,
    testing::Values(stdin_case{"plain", "1.5\n", read_errc::ok, 1.5f, '\n', ""},
                    stdin_case{"blank_lines_and_text_after", "\n\n  \t-3e0 reszta\n", read_errc::ok,
                               -3, ' ', ""},
                    stdin_case{"ends_at_eof", "7", read_errc::ok, 7, EOF, ""},
                    stdin_case{"empty", "", read_errc::no_number, 0, EOF, "in: brak liczby"},
                    stdin_case{"only_blank_lines", "\n\n", read_errc::no_number, 0, EOF,
                               "in: brak liczby"},
                    stdin_case{"letter", "\n abc\n", read_errc::bad_char, 0, 'a',
                               "in:2:2: niepoprawna liczba \"a\""},
                    stdin_case{"lone_sign", "-\n", read_errc::bad_char, 0, '\n',
                               "in:1:1: niepoprawna liczba \"-\""},
                    stdin_case{"too_large", "1e39\n", read_errc::out_of_range, 0, '\n',
                               "in:1:1: liczba poza zakresem"}),
    [](const auto& c) { return c.param.name; });

}  // namespace
