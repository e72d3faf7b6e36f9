// The codes that cross the module's boundary and that the page's scripts
// read as numbers, each defined here once; web/js/robotnik/kody.js holds the
// same values for the scripts, and a test compares the two. The causes, the
// forms and the node families are the core's own enums (direct/cause.h,
// forms/form_cause.h, forms/forma.h, function/function_eval.h,
// study/accuracy_study.h), which kody.js mirrors the same way.
#pragma once

#include <cstdint>

extern "C" {

// What a wynik block holds (api.h).
enum wynik_zawartosc : std::uint32_t {
  wynik_tekst = 0,      // what the program prints on standard output
  wynik_komunikat = 1,  // the line it prints on standard error, without the line feed
  wynik_liczby = 2,     // doubles
};

// Which input a message is about, for marking its line.
enum wynik_plik : std::uint32_t {
  plik_zaden = 0,
  plik_wezly = 1,     // the node text
  plik_punkty = 2,    // the division-point text
  plik_argument = 3,  // the argument text
  plik_funkcja = 4,   // the formula of f
};

// Which of a kept table's denominators interp_tablica_przygotuj forms.
enum interp_mianowniki : std::uint32_t {
  mianowniki_wprost = 0,      // the direct form's, in float
  mianowniki_dokladne = 1,    // the barycentric ones of P, in double-double
  mianowniki_sprawdzone = 2,  // the direct form's again, each update checked, for the causes
};

// The columns of a node set's row in interp_zbieznosc's numbers, in order.
enum kolumna_badania : std::uint32_t {
  kolumna_n = 0,                 // the node count
  kolumna_interpolacja = 1,      // the largest interpolation error
  kolumna_dane = 2,              // the largest data error
  kolumna_zaokraglenie = 3,      // the largest rounding error, over the rows that are numbers
  kolumna_razem = 4,             // the largest total error, over the same rows
  kolumna_lebesgue = 5,          // the Lebesgue constant
  kolumna_nieliczby = 6,         // how many rows are not finite
  kolumna_przyczyna = 7,         // the first cause among them (direct/cause.h)
  kolumna_dno_interpolacji = 8,  // how far the computed interpolation error may stand off
  kolumna_ograniczenie = 9,      // the bound shown in its place, NaN where its value is
  kolumna_od_wezlow = 10,        // the largest distance of a point from its nearest abscissa
  kolumny_badania = 11,          // the doubles of a row
};
}
