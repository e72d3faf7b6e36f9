// Formulas of x: the parser's outcomes with the column each names, its
// limits, the precedence of its operators, the double evaluation of the
// built-in function against interp::funkcja bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <string_view>

#include "function/function_eval.h"
#include "function/function_parse.h"
#include "programs/table.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
using interp::wzor_errc;

struct parsed {
  interp::wzor w;
  interp::wzor_result r;
  std::size_t column;
};

// The column is worked out here, while the text still exists, because r.ptr points into it.
// Callers that pass a temporary string, such as sum + "1", may use column afterwards but not
// r.ptr.
parsed parse(std::string_view text) {
  parsed p;
  p.r = interp::parse_wzor(text.data(), text.data() + text.size(), p.w);
  p.column = interp::kolumna_wzoru(text.data(), p.r);
  return p;
}

double value(std::string_view text, double x) {
  const parsed p = parse(text);
  EXPECT_EQ(p.r.ec, wzor_errc::ok) << text;
  return interp::wartosc_wzoru(p.w, x);
}

TEST(FunctionParse, BadFormulasNameTheirColumn) {
  // Columns count from 1 and may be one past the end: "2*" lacks its argument at column 3. A
  // number out of range is named at its first character, so "x+2e400" gives 3. In "2e" the number
  // ends after the 2 and e is read as a name, so the fault is a missing operator at column 2. In
  // "1..2" the number is "1." and the second point starts another.
  const struct {
    std::string_view text;
    wzor_errc ec;
    std::size_t column;
  } cases[] = {
      {"", wzor_errc::pusty, 1},
      {" \t ", wzor_errc::pusty, 1},
      {"2*", wzor_errc::brak_argumentu, 3},
      {"*2", wzor_errc::brak_argumentu, 1},
      {"+x", wzor_errc::brak_argumentu, 1},
      {"x + ", wzor_errc::brak_argumentu, 5},
      {"()", wzor_errc::brak_argumentu, 2},
      {"x^^2", wzor_errc::brak_argumentu, 3},
      {"sin()", wzor_errc::brak_argumentu, 5},
      {"2 3", wzor_errc::brak_operatora, 3},
      {"2x", wzor_errc::brak_operatora, 2},
      {"x(1)", wzor_errc::brak_operatora, 2},
      {"2e", wzor_errc::brak_operatora, 2},
      {"1..2", wzor_errc::brak_operatora, 3},
      {"(x 1)", wzor_errc::brak_operatora, 4},
      {"(x", wzor_errc::brak_nawiasu, 3},
      {"sin(x*(2+x)", wzor_errc::brak_nawiasu, 12},
      {"x)", wzor_errc::nadmiarowy_nawias, 2},
      {"(x))*2", wzor_errc::nadmiarowy_nawias, 4},
      {"sin x", wzor_errc::funkcja_bez_nawiasu, 5},
      {"2*sqrt", wzor_errc::funkcja_bez_nawiasu, 7},
      {"sinx", wzor_errc::nieznana_nazwa, 1},
      {"2*ln(x)", wzor_errc::nieznana_nazwa, 3},
      {"X", wzor_errc::nieznana_nazwa, 1},
      {"x2+1", wzor_errc::nieznana_nazwa, 1},
      {"x # 2", wzor_errc::niepoprawny_znak, 3},
      {"x+.", wzor_errc::niepoprawny_znak, 3},
      {"2;", wzor_errc::niepoprawny_znak, 2},
      {"x+\xc3\xb3", wzor_errc::niepoprawny_znak, 3},
      {"(x;", wzor_errc::niepoprawny_znak, 3},
      {"1e999", wzor_errc::liczba_poza_zakresem, 1},
      {"x+2e400", wzor_errc::liczba_poza_zakresem, 3},
  };
  for (const auto& c : cases) {
    const parsed p = parse(c.text);
    EXPECT_EQ(p.r.ec, c.ec) << '"' << c.text << '"';
    EXPECT_EQ(p.column, c.column) << '"' << c.text << '"';
    // A failed parse must leave no steps behind, so a caller cannot evaluate half a formula.
    EXPECT_TRUE(p.w.kroki.empty()) << '"' << c.text << '"';
  }
}

TEST(FunctionParse, LengthAndDepthLimits) {
  std::string sum = "x";
  while (sum.size() < interp::wzor_max_dlugosc)
    sum += "+1";
  // Cutting to one below the limit and adding a digit gives a valid text of exactly the greatest
  // length, whether the limit is odd or even. With a limit of 7, "x+1+1+" becomes "x+1+1+1"; with
  // 8, "x+1+1+1" becomes "x+1+1+11".
  sum.resize(interp::wzor_max_dlugosc - 1);
  sum += "1";
  EXPECT_EQ(parse(sum).r.ec, wzor_errc::ok);
  const parsed too_long = parse(sum + "1");
  EXPECT_EQ(too_long.r.ec, wzor_errc::za_dlugi);
  EXPECT_EQ(too_long.column, interp::wzor_max_dlugosc + 1);

  const auto nested = [](const std::string& open, int n, const std::string& close) {
    std::string s;
    for (int i = 0; i < n; ++i)
      s += open;
    s += "x";
    for (int i = 0; i < n; ++i)
      s += close;
    return s;
  };
  constexpr int deepest = interp::wzor_max_glebokosc;
  for (const auto& [open, close] : {std::pair<std::string, std::string>{"(", ")"},
                                    {"sin(", ")"},
                                    {"-", ""},
                                    {"2^", ""},
                                    {"-(", ")"}}) {
    // Each "-(" opens two levels, one for the sign and one for the parenthesis, so half as many
    // copies reach the same depth.
    const parsed ok = parse(nested(open, deepest / static_cast<int>(1 + (open == "-(")), close));
    EXPECT_EQ(ok.r.ec, wzor_errc::ok) << open;
    EXPECT_LE(ok.w.stos, interp::wzor_max_stos);
    const parsed deep = parse(nested(open, deepest + 1, close));
    EXPECT_EQ(deep.r.ec, wzor_errc::za_gleboko) << open;
    // The one too many: the "(", "-" or "^" that opens the 33rd level.
    if (open != "-(") {
      // The last character of the opening text is the one that adds the level, so the column is
      // the number of copies times its length: 33 copies of "sin(" give 132. For "-(" the limit is
      // passed in an earlier copy, so this product does not apply.
      EXPECT_EQ(deep.column, (deepest + 1) * open.size()) << open;
    }
  }
  // As deep as the length allows: a message, not a crash.
  EXPECT_EQ(parse(std::string(interp::wzor_max_dlugosc, '(')).r.ec, wzor_errc::za_gleboko);
  EXPECT_EQ(parse(std::string(interp::wzor_max_dlugosc, '-')).r.ec, wzor_errc::za_gleboko);
  // A wide stack at the greatest depth: a sum, a product and a power
  // waiting at every other level.
  std::string wide;
  // Each copy spends two levels, one on "^" and one on "(", so deepest / 2 copies reach the limit
  // exactly, while the 1, the 2 and the base 1 all wait on the stack.
  for (int i = 0; i < deepest / 2; ++i)
    wide += "1+2*1^(";
  wide += "x" + std::string(deepest / 2, ')');
  const parsed w = parse(wide);
  ASSERT_EQ(w.r.ec, wzor_errc::ok);
  EXPECT_LE(w.w.stos, interp::wzor_max_stos);
  // With x = 3 every level gives 1+2*1^3 = 3 again, so the result is 3 at any depth and a value
  // lost from the stack would change it.
  EXPECT_EQ(interp::wartosc_wzoru(w.w, 3.0), 3.0);
}

TEST(FunctionParse, PrecedenceAndAssociativity) {
  // Power binds tighter than a leading minus and groups from the right: -2^2 is -4, 2^3^2 is 2^9 =
  // 512, and 2^-x^2 at 2 is 2^-4 = 0.0625. The other operators group from the left, so 8/4/2 is 1.
  // The comparison treats 0.0 and -0.0 as equal, so the last row does not check the sign of zero.
  const struct {
    std::string_view text;
    double x;
    double expected;
  } cases[] = {
      {"-x^2", 3.0, -9.0},         {"(-x)^2", 3.0, 9.0},
      {"-2^2", 0.0, -4.0},         {"2^-1", 0.0, 0.5},
      {"2^-x^2", 2.0, 0.0625},     {"2^3^2", 0.0, 512.0},
      {"(2^3)^2", 0.0, 64.0},      {"2*-3", 0.0, -6.0},
      {"2--3", 0.0, 5.0},          {"1-2-3", 0.0, -4.0},
      {"8/4/2", 0.0, 1.0},         {"2+3*4", 0.0, 14.0},
      {"(2+3)*4", 0.0, 20.0},      {"-x*2", 3.0, -6.0},
      {" 2 *\tx\n", 4.0, 8.0},     {"x^0", nan, 1.0},
      {"x^1", 7.0, 7.0},           {".5+2.+1e1+2E-1", 0.0, 12.7},
      {"abs(-x)", 3.0, 3.0},       {"exp(0)+log(1)", 0.0, 1.0},
      {"sqrt(x)^2", 4.0, 4.0},     {"pi", 0.0, std::numbers::pi},
      {"e", 0.0, std::numbers::e}, {"-sin(x)^2", 0.0, -0.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(value(c.text, c.x), c.expected) << c.text;
}

// Integer powers are products from the left; other exponents std::pow.
TEST(FunctionParse, IntegerPowersAreProductsInOrder) {
  std::mt19937_64 rng(21);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int i = 0; i < 200; ++i) {
    const double x = u(rng);
    // EXPECT_EQ on doubles is exact, so the grouping matters: x*(x*x) can differ from (x*x)*x in
    // the last bit.
    EXPECT_EQ(value("x^3", x), (x * x) * x);
    double p = x;
    for (int k = 2; k <= 16; ++k)
      p *= x;
    EXPECT_EQ(value("x^16", x), p);
    // Exponent 16 is the last one computed by repeated products here, and 17 must already match
    // std::pow. Moving that limit in the evaluation means changing both checks.
    EXPECT_EQ(value("x^17", x), std::pow(x, 17.0));
    // The base is made non-negative because a negative one to the power 2.5 is NaN, which compares
    // unequal even to itself.
    EXPECT_EQ(value("x^2.5", std::fabs(x)), std::pow(std::fabs(x), 2.5));
  }
}

// The built-in function's formula gives interp::funkcja's bits everywhere.
TEST(FunctionParse, DefaultFormulaIsTheBuiltInFunction) {
  const parsed p = parse("2*exp(-x^2/489)-1");
  ASSERT_EQ(p.r.ec, wzor_errc::ok);
  // The fixed points cover both zeros, the smallest subnormals, 585, where the exponential is tiny
  // but still normal, 1e154, whose square is still finite, and 1e200, whose square overflows.
  std::vector<double> xs = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            18.41,
                            50.0,
                            -50.0,
                            585.0,
                            1e154,
                            1e200,
                            -1e300,
                            5e-324,
                            -5e-324,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            inf,
                            -inf};
  std::mt19937_64 rng(7);
  // Drawing the exponent uniformly spreads the magnitudes evenly over the whole range of doubles,
  // subnormals included; a uniform draw of x itself would almost never give a small one.
  std::uniform_real_distribution<double> exponent(-1074.0, 1023.0);
  std::uniform_real_distribution<double> span(-100.0, 100.0);
  for (int i = 0; i < 20000; ++i) {
    xs.push_back(std::copysign(std::exp2(exponent(rng)), span(rng)));
    xs.push_back(span(rng));
  }
  // A NaN's sign is left open by IEEE 754 (compilers differ): only that both
  // are NaN is checked there.
  EXPECT_TRUE(std::isnan(interp::wartosc_wzoru(p.w, nan)));
  for (const double x : xs)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(interp::wartosc_wzoru(p.w, x)),
              std::bit_cast<std::uint64_t>(interp::funkcja(x)))
        << "x = " << x;
}

// Any text: an outcome with its place inside the text, and a parsed form
// that both evaluations run through without leaving their stack.
TEST(FunctionParse, AnyTextGetsAnOutcome) {
  // Tokens are joined without separators, so neighbours can merge: "2" and "1e5" become the number
  // 21e5, and two "x" become an unknown name.
  const std::string_view tokens[] = {"x", "(", ")",  "-", "+", "*",   "/",   "^",   "2", "1e5",
                                     ".", "e", "pi", " ", "#", "sin", "abs", "log", "7."};
  std::mt19937_64 rng(5);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
  std::uniform_int_distribution<int> length(1, 60);
  int ok = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(rng); n > 0; --n)
      text += tokens[pick(rng)];
    const parsed p = parse(text);
    ASSERT_GE(p.r.ptr, text.data()) << text;
    // The end of the text is allowed, since a missing argument or parenthesis is reported there.
    ASSERT_LE(p.r.ptr, text.data() + text.size()) << text;
    if (p.r.ec != wzor_errc::ok)
      continue;
    ++ok;
    // The stack need is checked before either evaluation runs, and a failed ASSERT leaves the
    // test, so a formula that needs too much is never evaluated. The results are not looked at;
    // many may be infinite or NaN.
    ASSERT_LE(p.w.stos, interp::wzor_max_stos) << text;
    interp::wartosc_wzoru(p.w, 0.5);
    interp::wartosc_wzoru_dd(p.w, -3.0);
  }
  // Random texts often fail to parse, so this makes sure that enough of them got as far as the
  // evaluations for the loop to mean something.
  EXPECT_GT(ok, 100);
}

}  // namespace
