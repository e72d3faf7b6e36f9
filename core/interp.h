// Interpolation core: the node table, the Lagrange polynomial and the reading
// of number files.
//
// Nothing here keeps state or writes to any stream, and the readers never
// throw: every failure, running out of memory included, is returned as a
// read_result for the caller to report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace interp {

// One node: the abscissa at [0], the ordinate at [1]. A node table is a
// contiguous sequence of these in file order (x0 y0 x1 y1 ...), its node count
// a signed int beside it.
using wezel = std::array<float, 2>;

// Value of the Lagrange interpolating polynomial through wartxy[0 .. ilosc-1]
// at x, in the direct form
//   L(x) = sum_i y_i * prod_{j!=i} (x - x_j) / prod_{j!=i} (x_i - x_j).
//
// Precision: every update of a numerator, a denominator and of the running sum
// is evaluated from its float operands in double and rounded to float once,
// when stored; the terms are added in ascending node order. The result is
// therefore bit-for-bit the one of the plain two-loop transcription.
//
// Cost: ilosc * (ilosc - 1) updates of each product and ilosc terms.
//
// Limits: nothing is checked. ilosc <= 0 gives 0. Two equal abscissae make a
// zero denominator (the result is infinite or NaN). The running products are
// floats: with many nodes or a wide spread of abscissae they overflow or
// underflow, and the rounding of every factor to float bounds the accuracy
// well before the interpolation error does. At an argument equal to node k's
// abscissa the result is y_k exactly, unless a running product over/underflows.
float lagrange(const wezel* wartxy, float x, int ilosc);

// The same polynomial at `ile` points: wartosci[p] is, bit for bit,
// lagrange(wartxy, punkty[p], ilosc), for every table and every point
// (signed zeros, subnormals, infinities, NaNs and equal abscissae included).
//
// The work lagrange repeats from one point to the next is shared: each
// denominator is computed once for a run of up to 64 points, and for node i
// the first i factors of the numerator, (x - x_0) ... (x - x_{i-1}), are one
// running prefix product per point, the very product that lagrange forms
// from the same 1 in the same order.
//
// Cost: per point about ilosc^2 / 2 numerator updates and ilosc terms, plus
// ilosc * (ilosc - 1) denominator updates per run of 64 points: for 52 points
// about a quarter of the updates of 52 calls of lagrange. Memory: a few
// hundred bytes of stack; nothing is allocated. punkty and wartosci may be
// the same array.
void lagrange_wiele(const wezel* wartxy, int ilosc, const float* punkty, float* wartosci,
                    std::size_t ile);

// The denominators prod_{j!=i} (x_i - x_j) of the nodes i = od .. do_-1
// (0 <= od, do_ <= ilosc), into mianowniki[od .. do_-1], each formed exactly
// as lagrange forms it. A table's denominators do not depend on the point:
// formed once, in as many parts as the caller likes, they serve every call
// below on that table.
//
// Cost: (do_ - od) * (ilosc - 1) updates.
void mianowniki_lagrange(const wezel* wartxy, int ilosc, int od, int do_, float* mianowniki);

// lagrange_wiele with the table's denominators given (all ilosc of them, as
// mianowniki_lagrange gives them): the same bits, at about ilosc^2 / 2
// updates a point however few points a call has, since no run of points
// forms its denominators again.
void lagrange_wiele(const wezel* wartxy, int ilosc, const float* mianowniki, const float* punkty,
                    float* wartosci, std::size_t ile);

// The division points a table has: one row each.
inline constexpr int liczba_punktow = 52;

// Outcome of reading numbers.
enum class read_errc {
  ok,
  open_failed,   // the file could not be opened; sys_errno says why
  read_failed,   // reading failed (a folder, an I/O error); sys_errno says why
  bad_char,      // a character that cannot begin a number, at line:column
  out_of_range,  // a number too large for its precision, starting at line:column
  no_number,     // read_number only: the input ended before a number
  too_many,      // more nodes than an int can count
  no_memory,     // the numbers did not fit in memory
  wrong_count,   // read_points only: not 52 numbers; count says how many
};

struct read_result {
  read_errc ec = read_errc::ok;
  int sys_errno = 0;
  // 1-based position of the fault (bad_char, out_of_range); the column counts
  // bytes, a byte order mark at the start of a file is not counted.
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  // bad_char: a short printable rendering of the text at the fault, with
  // control and non-ASCII bytes, the quote and the backslash written as \xNN.
  std::string excerpt;
  // ok: how many numbers the input held (also those beyond a read limit).
  std::uint64_t count = 0;
};

// Number file format: decimal numbers separated by runs of the C locale's six
// white-space characters (space, \t, \n, \v, \f, \r). A number is an optional
// sign, digits with at most one decimal point (at least one digit), and an
// optional exponent (e or E, an optional sign, digits). A UTF-8 byte order
// mark at the very start of a file is skipped.
//
// Scanning is greedy and character by character: a number ends at the first
// character that cannot continue it, which starts the next read, so "1-2" is
// 1 and -2 and "1.5.3" is 1.5 and 0.3. An exponent mark with no digits after
// it is dropped ("2e" and "2e+" are 2). A lone sign or point is no number:
// it stores nothing and reading goes on.
//
// Conversion rounds to nearest at the requested precision, independently of
// any locale. A value too large for the precision is out_of_range; a value too
// small becomes the nearest subnormal or a zero of the number's sign.

// Reads every number of the file at path, in order, into liczby (replacing its
// contents). At most `limit` numbers are stored; result.count tells how many
// the file held. On any error liczby is left empty. The file is closed before
// this returns. The file is streamed in fixed-size chunks: memory is the
// numbers themselves, twice over at most while they are gathered.
read_result read_numbers(const char* path, std::vector<float>& liczby,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());
read_result read_numbers(const char* path, std::vector<double>& liczby,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// The same for a stream already open, read from where it stands to its end;
// the stream is left open.
read_result read_numbers(std::FILE* in, std::vector<float>& liczby,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());
read_result read_numbers(std::FILE* in, std::vector<double>& liczby,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// Reads the node file at path at single precision and pairs its values,
// abscissa first, into wezly (replacing its contents). An unpaired last value
// is dropped. On success wezly.size() fits in an int and is the node count.
read_result read_nodes(const char* path, std::vector<wezel>& wezly);
// The same for a stream already open, read from where it stands to its end;
// the stream is left open.
read_result read_nodes(std::FILE* in, std::vector<wezel>& wezly);

// Reads one number at single precision from `in`, skipping white space before
// it, and leaves the character that ends it unread (ungetc). Reads no further
// than that character, so it answers as soon as a line is typed. The input
// ending before a number gives no_number; text that holds no number where one
// should start (a letter, a lone sign) gives bad_char.
read_result read_number(std::FILE* in, float& x);

// "name: reason" or "name:line:column: reason" for a failed result, in the
// programs' words.
std::string describe(const char* name, const read_result& r);

}  // namespace interp
