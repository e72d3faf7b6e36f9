// The module's exports that analyse the interpolating polynomial beside its
// value (api.h's conventions hold): why values are not finite, differences,
// the error's parts, the Lebesgue function, the accuracy study and the
// other forms. Implemented in api_explanations.cpp, api_accuracy.cpp and
// api_forms.cpp. A result of several parts is read by its parts' names on
// the page's side (web/js/robotnik/uklady.js).
#pragma once

#include <cstddef>
#include <cstdint>

#include "api.h"

extern "C" {

// At each of the n doubles xs[k], rounded to float: why the interpolated value
// there (interp_krzywa's) is not finite. The data is n doubles, each a code of
// core/cause.h:
//   0  the value is finite
//   1  an infinity or NaN in the data: a node, or the point beyond float
//   2  two nodes with the same abscissa
//   3  a numerator or denominator product overflowed float (3.4e38)
//   4  a denominator product underflowed to zero
//   5  the products finite, the value itself beyond float
// When several apply, the smallest code but 0 is given. L: the interpolated
// values at xs as interp_krzywa gave them (L_n = n), or none (L_n = 0), and
// then they are computed here. Cost: interp_krzywa's without L, and where a
// value is not finite the table's denominators checked once (mianowniki_sprawdzone of
// interp_tablica_przygotuj), then at most the numerators of each such point
// (core/cause.h).
wynik* interp_przyczyny(interp_tablica_wezlow* tablica, const double* xs, std::size_t n,
                        const double* L, std::size_t L_n);

// |a[k] - b[k]| for k < min(a_n, b_n), in double, then one more: the largest
// of the finite ones, NaN when none is finite (or when there are none). For the
// errors the page shows, which are computed here so that the page does no
// arithmetic of its own.
wynik* interp_odchylenia(const double* a, std::size_t a_n, const double* b, std::size_t b_n);

// At each of the n doubles xs[k], rounded to float as interp_table rounds a
// point, the magnitudes of two parts of the error (core/error_parts.h):
// the interpolation error |P_f - f| (P_f the polynomial through f's exact
// values at the float abscissae), then the largest of them; then the data
// error |P - P_f| (the node values differ from f), then the largest of those.
// Then the bound shown in place of the largest interpolation error where
// its computation leaves no digit of it, NaN where its value is known
// (ograniczenie_interpolacji, core/error_parts.h). The data is 2n + 3
// doubles; a largest is that of the finite values, NaN when none is finite,
// or n is 0. Every part is NaN when no polynomial passes through the
// nodes. Cost: f at each node and 3 divisions a node, then about 4 ilosc
// operations a point, once the barycentric denominators are formed.
wynik* interp_czesci(interp_tablica_wezlow* tablica, const double* xs, std::size_t n,
                     const interp_funkcja_wzoru* funkcja);

// The Lebesgue function of the nodes' abscissae, lambda(x) = sum_i |l_i(x)|,
// at each of the n doubles xs[k] rounded to float; then the Lebesgue
// constant Lambda (lambda's largest on the smallest interval holding the
// nodes and the points xs as rounded, core/lebesgue.h);
// then delta, the largest |y_i - f(x_i)| over the nodes (NaN when any node is
// not finite); then Lambda * delta, how far such node values may move P. The
// data is n + 3 doubles. With `ze_stala` 0, Lambda and Lambda * delta are
// NaN and not computed: Lambda costs about 22 n^2 divisions (4 s at 1000
// nodes), lambda n a point once the barycentric denominators are formed, and
// delta n evaluations of f. NaN where no polynomial passes through the nodes.
wynik* interp_lebesgue(interp_tablica_wezlow* tablica, const double* xs, std::size_t n,
                       std::uint32_t ze_stala, const interp_funkcja_wzoru* funkcja);

// The node polynomial omega(x) = prod_i (x - x_i) of the nodes' abscissae,
// as log10 |omega(x)| at each of the n doubles xs[k] rounded to float (-inf
// at a node's abscissa, NaN where an abscissa is not finite), then, with
// `z_najwiekszym`, log10 of the largest |omega| on the smallest interval
// holding the nodes and the points xs as rounded (NaN otherwise): n + 1
// doubles. As log10, since |omega| leaves double's range from a few hundred
// nodes on [-50, 50] (core/exact/omega.h). Cost: n double-double products a
// point; the largest about 20 ilosc^2 operations (0.1 s at 1000 nodes).
wynik* interp_omega(interp_tablica_wezlow* tablica, const double* xs, std::size_t n,
                    std::uint32_t z_najwiekszym);

// The accuracy study of interp_accuracy (core/accuracy_study.h) on [a, b]
// for the node counts od, od + krok, ... up to do_, at every number of the
// point text (read as interp_accuracy reads its file): a row of
// kolumny_badania doubles for each node set (its columns kolumna_badania,
// kody.h), equally spaced sets first, then Chebyshev, each by ascending n:
// n, the largest interpolation, data, rounding and total errors (the last
// two over the rows that are numbers, NaN when none is), the Lebesgue
// constant (on the smallest interval holding [a, b] and the points), how
// many rows are not finite, the first cause among them (a code of
// interp_przyczyny, 0 when every row is finite), how far the computed
// interpolation error may stand from the true one, the bound shown in its
// place where that leaves no digit of it (NaN where its value is shown;
// core/accuracy_study.h), and the largest distance of a point from its
// nearest abscissa. Or the message interp_accuracy gives for the same
// arguments and points (about the points, a range it refuses, or a node set
// the generator refuses). Cost: about 0.1 s natively for 2 to 60 nodes in
// steps of 1 and 52 points; it grows as do_ cubed.
wynik* interp_zbieznosc(const char* punkty, std::size_t punkty_bajty, double a, double b,
                        std::uint32_t od, std::uint32_t do_, std::uint32_t krok,
                        const interp_funkcja_wzoru* funkcja);

// The same study with another form measured (`forma` a code of interp_forma):
// 4 doubles a node set, in interp_zbieznosc's order: n, that form's largest
// rounding error |L_F - P| and total error |L_F - f|, each over its rows that
// are numbers (NaN over none), and its rows that are not numbers; the first
// and the last are interp_accuracy --forma F's columns for the set. Or
// interp_zbieznosc's message, or one about an unknown form. Cost: twice
// interp_zbieznosc's at most (the study computed again, with the form).
wynik* interp_zbieznosc_formy(const char* punkty, std::size_t punkty_bajty, double a, double b,
                              std::uint32_t od, std::uint32_t do_, std::uint32_t krok,
                              std::uint32_t forma, const interp_funkcja_wzoru* funkcja);

// At each of the n doubles xs[k], rounded to float as interp_table rounds a
// point, another form of the interpolating polynomial through the table's
// nodes (core/forms/forma.h), `forma` its code: 1 the barycentric form of the
// second kind in float, 2 Newton's form in float, 3 the direct form in
// double. The data is 2n doubles: the n values (a float form's floats
// widened, the double form's doubles), the bits interp_accuracy --tabela
// --forma prints; then for each, why it is not finite, a code of
// core/forms/form_cause.h:
//   0  the value is finite
//   1  an infinity or NaN in the data: a node, or the point beyond float
//   2  two nodes with the same abscissa: NaN at every point
//   3  a product, a divided difference, a sum or the value itself beyond
//      the form's precision
// Another code gives a message. Cost: the form's work on the table (n^2:
// its weights, divided differences or denominators) each call, then O(n) a
// point (barycentric, Newton) or O(n^2) (direct in double).
wynik* interp_forma(interp_tablica_wezlow* tablica, std::uint32_t forma, const double* xs,
                    std::size_t n);

// The text that `interp_accuracy --dane` prints for the study whose numbers
// interp_zbieznosc gave (n of them), byte for byte.
wynik* interp_zbieznosc_tekst(const double* liczby, std::size_t n);
}
