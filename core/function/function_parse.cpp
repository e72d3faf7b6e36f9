/*
 * Turns formula text into postfix steps in one left-to-right pass. Control descends from
 * expression through term, unary and power to primary, which returns to expression at a
 * parenthesis. An operator is emitted only after its operands, which is what makes the output
 * postfix. The rules share the cursor p, the nesting depth and the count of held values. The first
 * failure records its position and unwinds as false, and parse_wzor then empties the output.
 */
#include "function/function_parse.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "read/scan.h"

namespace interp {

namespace {

struct nazwa {
  std::string_view tekst;
  dzialanie op;
};

constexpr std::array<nazwa, 14> nazwy{{
    {"x", dzialanie::x},
    {"pi", dzialanie::pi},
    {"e", dzialanie::e},
    {"exp", dzialanie::exp},
    {"log", dzialanie::log},
    {"sqrt", dzialanie::sqrt},
    {"sin", dzialanie::sin},
    {"cos", dzialanie::cos},
    {"tan", dzialanie::tan},
    {"atan", dzialanie::atan},
    {"sinh", dzialanie::sinh},
    {"cosh", dzialanie::cosh},
    {"tanh", dzialanie::tanh},
    {"abs", dzialanie::abs},
}};

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Used only to choose between two errors: a missing operator when another operand starts here,
// otherwise a bad character.
bool begins_operand(char c) {
  return scan::is_digit(c) || c == '.' || is_letter(c) || c == '(';
}

// Recursive descent; each rule returns false once an error is set. depth
// bounds the recursion, and with it the evaluation's stack.
struct parser {
  const char* p;
  const char* last;
  wzor& out;
  int depth = 0;
  int held = 0;  // values the postfix form holds at this point
  wzor_result error{nullptr, wzor_errc::ok};

  bool fail(const char* at, wzor_errc ec) {
    error = {at, ec};
    return false;
  }

  void skip_space() {
    while (p != last && scan::is_space(*p))
      ++p;
  }

  // Appends a step and tracks the evaluation stack: an operand adds one value, a binary operator
  // turns two into one, and functions and minus leave the count alone. For 2*3 held goes 1, 2, 1,
  // so stos is 2.
  void emit(dzialanie op, double liczba = 0.0) {
    out.kroki.push_back({op, liczba});
    const bool pushes =
        op == dzialanie::liczba || op == dzialanie::x || op == dzialanie::pi || op == dzialanie::e;
    // Relies on dodaj to potega being consecutive in the enum; an enumerator inserted between them
    // would be counted as binary.
    const bool binary = op >= dzialanie::dodaj && op <= dzialanie::potega;
    held += pushes ? 1 : binary ? -1 : 0;
    out.stos = std::max(out.stos, held);
  }

  bool enter() {
    if (++depth > wzor_max_glebokosc)
      return fail(p, wzor_errc::za_gleboko);
    return true;
  }

  bool number() {
    const char* const start = p;
    scan::number_state s;
    // The scan looks ahead with q because it may take characters that do not end up in the number;
    // p then moves only by s.keep.
    for (const char* q = p; q != last && scan::advance(s, *q); ++q) {
    }
    if (!s.digit)
      return fail(start, wzor_errc::niepoprawny_znak);
    p = start + s.keep;
    double v = 0.0;
    if (scan::convert(start, p, v) != scan::conversion::ok)
      return fail(start, wzor_errc::liczba_poza_zakresem);
    emit(dzialanie::liczba, v);
    return true;
  }

  bool name() {
    const char* const start = p;
    // Digits continue a name, so "x2" is one unknown name and not x followed by 2.
    while (p != last && (is_letter(*p) || scan::is_digit(*p)))
      ++p;
    const std::string_view text(start, static_cast<std::size_t>(p - start));
    const auto* found =
        std::find_if(nazwy.begin(), nazwy.end(), [&](const nazwa& n) { return n.tekst == text; });
    if (found == nazwy.end())
      return fail(start, wzor_errc::nieznana_nazwa);
    // Relies on enum order: of the table's entries only x, pi and e are at or below e, and they
    // take no argument.
    if (found->op <= dzialanie::e) {
      emit(found->op);
      return true;
    }
    skip_space();
    if (p == last || *p != '(')
      return fail(p, wzor_errc::funkcja_bez_nawiasu);
    if (!parenthesized())
      return false;
    emit(found->op);
    return true;
  }

  // At "(": the expression and its ")".
  bool parenthesized() {
    // Entered before p moves, so a nesting error points at the parenthesis itself.
    if (!enter())
      return false;
    ++p;
    if (!expression())
      return false;
    skip_space();
    if (p == last)
      return fail(p, wzor_errc::brak_nawiasu);
    if (*p != ')')
      return fail(p, begins_operand(*p) ? wzor_errc::brak_operatora : wzor_errc::niepoprawny_znak);
    ++p;
    --depth;
    return true;
  }

  bool primary() {
    skip_space();
    // A minus is not listed because unary has already consumed it.
    if (p == last || *p == ')' || *p == '+' || *p == '*' || *p == '/' || *p == '^')
      return fail(p, wzor_errc::brak_argumentu);
    if (*p == '(')
      return parenthesized();
    if (is_letter(*p))
      return name();
    if (scan::is_digit(*p) || *p == '.')
      return number();
    return fail(p, wzor_errc::niepoprawny_znak);
  }

  // An exponent written as a number with a small integer value becomes an
  // integer power: the number's step is replaced.
  bool power() {
    if (!primary())
      return false;
    skip_space();
    if (p == last || *p != '^')
      return true;
    if (!enter())
      return false;
    ++p;
    // Marks where the exponent's steps begin. In x^2 exactly one number step follows, so it
    // becomes potega_calkowita 2; x^-2 adds two steps, 2 and minus, and keeps the general potega.
    const std::size_t exponent = out.kroki.size();
    // Calling unary here makes ^ right-associative and lets the exponent start with a minus.
    if (!unary())
      return false;
    --depth;
    const krok k = out.kroki.back();
    // The range is tested before the cast, since converting a double that does not fit in an int
    // is undefined.
    if (out.kroki.size() == exponent + 1 && k.op == dzialanie::liczba && k.liczba >= 0.0 &&
        k.liczba <= 16.0 && k.liczba == static_cast<double>(static_cast<int>(k.liczba))) {
      out.kroki.back() = {dzialanie::potega_calkowita, k.liczba};
      // The number was counted as a pushed value, but the step replacing it takes one value and
      // gives one back.
      --held;
      return true;
    }
    emit(dzialanie::potega);
    return true;
  }

  bool unary() {
    skip_space();
    if (p == last || *p != '-')
      return power();
    if (!enter())
      return false;
    ++p;
    if (!unary())
      return false;
    --depth;
    // Emitted after the whole power, so -x^2 negates the square.
    emit(dzialanie::minus);
    return true;
  }

  bool term() {
    if (!unary())
      return false;
    for (;;) {
      skip_space();
      if (p == last || (*p != '*' && *p != '/'))
        return true;
      const dzialanie op = *p == '*' ? dzialanie::mnoz : dzialanie::dziel;
      ++p;
      if (!unary())
        return false;
      // Emitting inside the loop groups to the left: 8/4/2 becomes 8 4 / 2 /, which is 1.
      emit(op);
    }
  }

  bool expression() {
    if (!term())
      return false;
    for (;;) {
      skip_space();
      if (p == last || (*p != '+' && *p != '-'))
        return true;
      const dzialanie op = *p == '+' ? dzialanie::dodaj : dzialanie::odejmij;
      ++p;
      if (!term())
        return false;
      emit(op);
    }
  }
};

}  // namespace

wzor_result parse_wzor(const char* first, const char* last, wzor& out) {
  out = {};
  if (static_cast<std::size_t>(last - first) > wzor_max_dlugosc)
    return {first + wzor_max_dlugosc, wzor_errc::za_dlugi};
  // Without this test, blank text would be reported as a missing argument; an empty range also
  // passes it.
  if (std::all_of(first, last, scan::is_space))
    return {first, wzor_errc::pusty};
  parser ps{first, last, out};
  // Success here means only that a complete expression was read; text may remain, as in "x)" or "2
  // 3", and it decides the error.
  if (ps.expression()) {
    ps.skip_space();
    if (ps.p == last)
      return {last, wzor_errc::ok};
    const char c = *ps.p;
    ps.fail(ps.p, c == ')'            ? wzor_errc::nadmiarowy_nawias
                  : begins_operand(c) ? wzor_errc::brak_operatora
                                      : wzor_errc::niepoprawny_znak);
  }
  out = {};
  return ps.error;
}

}  // namespace interp
