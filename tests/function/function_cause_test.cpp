// The causes of a formula's values that are not finite, in both
// evaluations, and the messages of every outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "function/function_eval.h"
#include "function/function_parse.h"

namespace {

using interp::przyczyna_wzoru;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
using interp::wzor_errc;

// The check does not stop the test: a text that fails to parse is reported with its characters,
// and the caller still gets w as the parser left it.
interp::wzor parsed(std::string_view text) {
  interp::wzor w;
  EXPECT_EQ(interp::parse_wzor(text.data(), text.data() + text.size(), w).ec, wzor_errc::ok)
      << text;
  return w;
}

TEST(FunctionCause, CausesOfValuesThatAreNotFinite) {
  using enum przyczyna_wzoru;
  // The two expected causes differ only for sin(x) at 2^21, where the double evaluation gives a
  // finite value and the double-double one gives up. The cause is that of the first step to fail,
  // so log(x)+1/x and 1/x+log(x) at 0 expect different ones. In exp(x)*0-1 at 710 the exponential
  // overflows and infinity times 0 is NaN, yet the overflow is still named. In exp(-x^2) at 1e200
  // the square overflows, but exp(-inf) is 0, so the result is finite and no cause is expected.
  const struct {
    std::string_view text;
    double x;
    przyczyna_wzoru in_double;
    przyczyna_wzoru in_dd;
  } cases[] = {
      {"log(x)", -1.0, log_ujemnej, log_ujemnej},
      {"log(x)", 0.0, log_zera, log_zera},
      {"log(x)-log(x)", 0.0, log_zera, log_zera},
      {"log(x)+1/x", 0.0, log_zera, log_zera},
      {"1/x+log(x)", 0.0, dzielenie_przez_zero, dzielenie_przez_zero},
      {"sqrt(x)", -1e-300, pierwiastek_ujemnej, pierwiastek_ujemnej},
      {"1/(x-1)", 1.0, dzielenie_przez_zero, dzielenie_przez_zero},
      {"x/x", 0.0, dzielenie_przez_zero, dzielenie_przez_zero},
      {"x^0.5", -4.0, potega_ujemnej, potega_ujemnej},
      {"x^-1", 0.0, dzielenie_przez_zero, dzielenie_przez_zero},
      {"exp(x)", 710.0, przepelnienie, przepelnienie},
      {"exp(x)*0-1", 710.0, przepelnienie, przepelnienie},
      {"x*x", 1e200, przepelnienie, przepelnienie},
      {"x^2", 1e200, przepelnienie, przepelnienie},
      {"cosh(x)+sinh(x)", 800.0, przepelnienie, przepelnienie},
      {"x-x", inf, argument, argument},
      {"x", nan, argument, argument},
      {"sin(x)", 0x1p21, brak, trygonometria_poza_zakresem},
      {"exp(-x^2)", 1e200, brak, brak},
      {"atan(x^2)", 1e200, brak, brak},
      {"1/(1+25*x^2)", 0.5, brak, brak},
  };
  for (const auto& c : cases) {
    const interp::wzor w = parsed(c.text);
    przyczyna_wzoru in_double = brak;
    przyczyna_wzoru in_dd = brak;
    const double v = interp::wartosc_wzoru(w, c.x, &in_double);
    const double v_dd = interp::wartosc_wzoru_dd(w, c.x, &in_dd).hi;
    EXPECT_EQ(in_double, c.in_double) << c.text << " at " << c.x;
    EXPECT_EQ(in_dd, c.in_dd) << c.text << " at " << c.x;
    // Finiteness is compared with the expected cause, not the reported one, so a wrong cause and a
    // wrong value show up as separate failures.
    EXPECT_EQ(std::isfinite(v), c.in_double == brak) << c.text;
    EXPECT_EQ(std::isfinite(v_dd), c.in_dd == brak) << c.text;
  }
}

// Every outcome has its own message, in ASCII (Polish without diacritics).
TEST(FunctionCause, MessagesAreDistinctAndPlain) {
  // Both loops insert into the same set, so a parse error and a cause of a non-finite value may
  // not share a message either.
  std::set<std::string> seen;
  const auto plain = [](std::string_view m) {
    return !m.empty() &&
           std::all_of(m.begin(), m.end(), [](char c) { return c >= ' ' && c < 127; });
  };
  // The upper bound is a named enumerator, so one added after it would go untested until this
  // bound is moved; the same holds for the causes below.
  for (int e = 1; e <= static_cast<int>(wzor_errc::liczba_poza_zakresem); ++e) {
    const std::string m = interp::komunikat_wzoru(static_cast<wzor_errc>(e));
    EXPECT_TRUE(plain(m)) << e;
    EXPECT_TRUE(seen.insert(m).second) << m;
  }
  for (int c = 1; c <= static_cast<int>(przyczyna_wzoru::trygonometria_poza_zakresem); ++c) {
    const std::string m = interp::komunikat_przyczyny(static_cast<przyczyna_wzoru>(c));
    EXPECT_TRUE(plain(m)) << c;
    EXPECT_TRUE(seen.insert(m).second) << m;
  }
}

}  // namespace
