// The accuracy study: how far the table's interpolated values stand from the
// reference function f (the built-in one, or any formula: function/funkcja.h),
// split into its three parts, for the equally spaced
// and the Chebyshev node sets of a range of node counts on an interval. Shared
// by interp_accuracy and the page's module, so that both print the same text.
//
// The node sets are the page's generator's, value for value: the abscissa
// x_k by its formula in double (equally spaced a + ((b - a) k) / (n - 1);
// Chebyshev (a + b)/2 - ((b - a)/2) cos((2k + 1) pi / 2n)), set to 0 when it
// is within 1e-12 (b - a) of 0 (cos(pi/2) is a rounding error off 0), and
// f(x_k) in double; each written to 9 significant digits and read as float by
// the project's conversion, as interp_table reads the generator's text. Their
// last bit follows the platform's cos and exp, which 9 digits hide but at a
// rounding boundary.
//
// At each point p, rounded to float (x), with L the direct form, P the exact
// polynomial through the float nodes (exact.h) and P_f the one through f's
// exact values at the same abscissae (error_parts.h):
//   interpolation = max |P_f(x) - f(x)|,
//   data          = max |P(x) - P_f(x)|   (the node values differ from f),
//   rounding      = max |L(x) - P(x)|     (the float arithmetic),
//   total         = max |L(x) - f(p)|     (what the table shows),
// and the nodes' Lebesgue constant (lebesgue.h) on the smallest interval
// holding [a, b] and the points. The rows where L is not finite (a float
// product overflowed) have no rounding or total error: those two are the
// largest over the rows that are numbers, NaN only where no row is one, and
// the other rows are counted, with the first cause among them (cause.h).
//
// Cost, per node set of n nodes and m points: lagrange_wiele, the parts'
// n(n-1) double-double products and about 4n operations a point, the
// Lebesgue constant's 22 n^2 divisions, the Lebesgue function at the points
// (n(n-1) products and n a point) for the interpolation error's bound, and
// the causes where L is not finite.
// The page's 2 to 60 nodes, both families, 52 points: about 0.1 s natively.
//
// Limits: n from 2 to najwiecej_wezlow; the interval finite with a < b. A
// set whose abscissae leave float's range, or meet in float, or where f is
// not finite or beyond float's range at an abscissa, is refused, as the
// generator refuses it.
#pragma once

#include <string>
#include <vector>

#include "direct/cause.h"
#include "forms/forma.h"
#include "function/funkcja.h"
#include "interp.h"

namespace interp {

inline constexpr int najmniej_wezlow = 2;
inline constexpr int najwiecej_wezlow = 200;

enum class rodzina : std::uint8_t { rownoodlegle = 0, czebyszew = 1 };

// Why a node set is refused.
enum class odmowa : std::uint8_t {
  brak = 0,
  poza_float = 1,    // an abscissa beyond float's range
  zlewaja_sie = 2,   // two abscissae equal, or out of order, in float
  f_nie_liczba = 3,  // f not finite at an abscissa
  f_poza_float = 4,  // f at an abscissa beyond float's range
};

// The generator's node set of `n` nodes of the family on [a, b], as floats;
// wezly is left empty when the set is refused.
odmowa wezly_generatora(rodzina r, int n, double a, double b, std::vector<wezel>& wezly,
                        const funkcja_odniesienia& f = funkcja_wbudowana());

// One node set's largest errors.
struct wiersz_badania {
  int n = 0;
  double interpolacja = 0, dane = 0, zaokraglenia = 0, calkowity = 0, lebesgue = 0;
  // The largest, over the points, of how far the computed interpolation
  // error may stand from the true one (dno_interpolacji, error_parts.h).
  double dno_interpolacji = 0;
  int nieliczby = 0;     // rows whose L is not finite
  double od_wezlow = 0;  // the largest distance of a point from its nearest abscissa
  przyczyna pierwsza = przyczyna::brak;  // the smallest cause among them
  // The chosen other form's rounding error |L_F - P| and total error
  // |L_F - f|, each the largest over its rows that are numbers, and its rows
  // that are not numbers (NaN, NaN and 0 without one). The total is the
  // page's panel's alone: the printed study has no column of it.
  double zaokraglenia_formy = NAN;
  double calkowity_formy = NAN;
  int nieliczby_formy = 0;
};

// The study: the node counts od, od + krok, ... up to do_, each family.
struct zakres_badania {
  double a = -50, b = 50;
  int od = 5, do_ = 41, krok = 2;
  forma druga_forma = forma::brak;  // the other form measured beside the direct one
};

struct badanie {
  std::vector<wiersz_badania> rownoodlegle, czebyszew;
  // When a set is refused: which, and why (the rows are then empty).
  odmowa blad = odmowa::brak;
  rodzina blad_rodzina = rodzina::rownoodlegle;
  int blad_n = 0;
  forma druga_forma = forma::brak;  // the other form measured, whose columns follow
};

// The study at the points (each rounded to float as the table rounds it).
// The range must be valid: najmniej_wezlow <= od <= do_ <= najwiecej_wezlow,
// krok >= 1, a < b both finite.
badanie zbadaj(const zakres_badania& z, const std::vector<double>& punkty,
               const funkcja_odniesienia& f = funkcja_wbudowana());

// Why a set was refused, in the programs' words ("wezly zlewaja sie w
// pojedynczej precyzji (n = 7, Czebyszewa)").
std::string opis_odmowy(const badanie& b);

// Whether the row's interpolation error is shown as a bound, and the bound
// shown in its place then (NaN where the value is shown): error_parts.h's
// ograniczenie_interpolacji of its largest and its dno_interpolacji.
bool interpolacja_ograniczeniem(const wiersz_badania& e);
double ograniczenie_interpolacji(const wiersz_badania& e);

// Plain columns for plotting: a block per family (equally spaced, then
// Chebyshev), separated by two empty lines, each headed by "# wezly KIND: n
// interpolacja dane zaokraglenia calkowity lebesgue nie_liczby", each line
// those numbers to 3 significant digits and the count of rows that are not
// numbers. An interpolation error shown as a bound is "<" and the bound
// rounded up to one significant digit ("<3e-15"): the true largest is below it.
// With another form measured, two more columns, "zaokraglenia_F nie_liczby_F"
// (F its name): its rounding error and its rows that are not numbers.
std::string tekst_danych(const badanie& b);

// The same as a Markdown table, a row per node set; with another form
// measured, two more columns: "blad zaokraglen F" and "wiersze nan F".
std::string tabela_markdown(const badanie& b);

}  // namespace interp
