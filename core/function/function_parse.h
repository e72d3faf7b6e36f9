// A function of x as the user types it, "2*exp(-x^2/489)-1", read into plain
// data that function_eval.h evaluates in double and in double-double.
//
// The language:
// - numbers as in the number files (interp.h): digits with at most one
//   decimal point and an optional exponent ("3", ".5", "2.", "1e-3"), read
//   greedily, so a dangling exponent mark is left to what follows ("2e" is 2
//   followed by e). There is no sign in a number: a minus is an operator. A
//   number is the double nearest its text (fast_float), in both evaluations;
// - x, the constants pi and e;
// - + - * / ^, with ^ above unary minus above * and / above + and -; ^ is
//   right-associative and its exponent may begin with a minus: -x^2 is
//   -(x^2), 2^3^2 is 2^9, 2^-1 is 0.5, 2*-3 is -6;
// - parentheses, and the functions exp log sqrt sin cos tan atan sinh cosh
//   tanh abs, each applied to a parenthesized argument: sin(x);
// - white space (the number files' six characters) between any two tokens.
// Names are lower case; anything else is an unknown name.
//
// The parsed form is the formula in postfix order. A power whose exponent is
// written as a number with an integer value from 0 to 16 becomes an
// integer power, which both evaluations form as products (function_eval.h).
//
// parse_wzor never throws and reads nothing outside [first, last). It returns
// where it stopped and what it found, as std::from_chars does:
// - ok: ptr is last, and out holds the formula;
// - pusty: nothing but white space; ptr is first;
// - za_dlugi: more than wzor_max_dlugosc bytes; ptr is the first byte beyond;
// - za_gleboko: more than wzor_max_glebokosc levels of nesting, each
//   parenthesis (a function's too), unary minus and exponent opening one;
//   ptr is the "(", "-" or "^" that opens the one too many;
// - niepoprawny_znak: a byte that begins no token (or a lone point); ptr is
//   that byte;
// - nieznana_nazwa: a name that is neither x, pi, e nor a function; ptr is
//   its first letter;
// - funkcja_bez_nawiasu: a function's name not followed by "("; ptr is what
//   follows (or last);
// - brak_argumentu: an operand expected (after an operator, "(" or at the
//   start) but an operator, ")" or the end found; ptr is there;
// - brak_operatora: an operand complete and another begins ("2x", "2 3",
//   "x(1)"); ptr is the second;
// - brak_nawiasu: the end, where a ")" is still owed; ptr is last;
// - nadmiarowy_nawias: a ")" that closes nothing; ptr is it;
// - liczba_poza_zakresem: a number too large for double (a tiny one is a
//   subnormal or zero); ptr is its first digit.
// On any error out is left empty. The column of ptr (1-based, in bytes, as
// the number reader's) is kolumna_wzoru; komunikat_wzoru gives each outcome's
// message in Polish without diacritics.
//
// Cost: one pass, linear in the length; the postfix form takes one step per
// number, name and operator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace interp {

inline constexpr std::size_t wzor_max_dlugosc = 500;
inline constexpr int wzor_max_glebokosc = 32;
// The most values a parsed formula's evaluation holds at once: at each level
// of nesting at most a sum's, a product's and a power's left operand wait.
inline constexpr int wzor_max_stos = 3 * (wzor_max_glebokosc + 1) + 1;

enum class dzialanie : std::uint8_t {
  liczba,  // push krok::liczba
  x,
  pi,
  e,
  dodaj,
  odejmij,
  mnoz,
  dziel,
  potega,            // a ^ b, b computed
  potega_calkowita,  // a ^ k, k = krok::liczba, an integer 0 .. 16
  minus,             // unary
  exp,
  log,
  sqrt,
  sin,
  cos,
  tan,
  atan,
  sinh,
  cosh,
  tanh,
  abs,
};

struct krok {
  dzialanie op = dzialanie::liczba;
  double liczba = 0.0;
};

struct wzor {
  std::vector<krok> kroki;  // postfix order
  int stos = 0;             // the most values held at once, <= wzor_max_stos
};

enum class wzor_errc : std::uint8_t {
  ok,
  pusty,
  za_dlugi,
  za_gleboko,
  niepoprawny_znak,
  nieznana_nazwa,
  funkcja_bez_nawiasu,
  brak_argumentu,
  brak_operatora,
  brak_nawiasu,
  nadmiarowy_nawias,
  liczba_poza_zakresem,
};

struct wzor_result {
  const char* ptr;
  wzor_errc ec;
};

wzor_result parse_wzor(const char* first, const char* last, wzor& out);

inline std::size_t kolumna_wzoru(const char* first, wzor_result r) {
  return static_cast<std::size_t>(r.ptr - first) + 1;
}

// The message, e.g. "nieznana nazwa"; "" for ok.
const char* komunikat_wzoru(wzor_errc ec);

}  // namespace interp
