// The page's WebAssembly module: the C interface that
// web/js/robotnik/modul.js, and nothing else, calls (its calls by name in
// eksporty.js). This header: the conventions, the result block, the kept
// tables and functions, and the exports of the programs' outputs, the
// picture and f; api_analysis.h: the causes, the error's parts, the Lebesgue
// function, the other forms and the study. The codes that cross as numbers
// are kody.h's. Every text crosses as UTF-8 bytes given as (pointer,
// byte length) in the module's memory; the texts are read by the project's
// own reader, exactly as the programs read their files.
// Implemented by concern: api_programs.cpp (the programs' outputs and the
// texts as they read them), api_tables.cpp (the node tables the module
// keeps), api_picture.cpp (the picture and the read-out),
// api_explanations.cpp (why values are not finite, differences, numbers as
// printed), api_accuracy.cpp (the accuracy study), api_forms.cpp (the other
// forms of the polynomial), api_function.cpp (the reference function f read
// from its formula), over api_support.h.
//
// The reference function: every export that uses f takes, last, a kept
// function from interp_funkcja (`funkcja`); null is the built-in
// f(p) = 2 exp(-p^2/489) - 1, whose results stay those of the programs to
// the byte.
//
// Memory: the caller puts its inputs in blocks from interp_alloc and frees
// them with interp_free. Every function that computes returns a new wynik
// block, which the caller owns and frees with interp_free; none keeps a
// pointer it was given. Memory grows up to 256 MiB.
//
// Running out of memory: the module is built without exceptions, so a
// failed allocation cannot unwind to the reader. It calls the import
// env.brak_pamieci(text, length) with the line the program would print
// ("interp_table: wezly.txt: brak pamieci"); that function must not return
// (the page throws from it), and the instance must then be discarded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kody.h"

extern "C" {

// A result: a 24-byte header, then `bajty` bytes of data (text, or doubles
// aligned to 8 bytes).
struct wynik {
  std::uint32_t zawartosc;  // wynik_zawartosc
  std::uint32_t bajty;      // length of the data in bytes
  std::uint32_t plik;       // wynik_plik: the input a message is about
  std::uint32_t linia;      // 1-based line of the fault a message names, else 0
  std::uint32_t kolumna;    // 1-based column in bytes, else 0
  std::uint32_t zapas;      // padding: the data starts 8-aligned
};

// A node table kept in the module, for the exports below that compute from
// the nodes alone (the curve, P, the causes, the error's parts, the Lebesgue
// function, the read-out): the node text read once, as interp_table reads
// wezly.txt, and beside it the table's own n^2 work, the denominators of the
// direct form and the barycentric ones that P, the error's parts and the
// Lebesgue function share, each formed once, in parts by
// interp_tablica_przygotuj or whole at the first call that needs it. Every
// export gives on a kept table the same bits as on the text read afresh; a
// table of thousands of nodes is then read once and its n^2 work done once,
// however many calls it serves. Memory: 36 bytes a node once both kinds of
// denominators are formed.
struct interp_tablica_wezlow;

// A reference function f read from its formula (core/function/funkcja.h),
// kept in the module for the exports that take it.
struct interp_funkcja_wzoru;

// A block of n bytes (n > 0), or null when memory runs out. Freed with
// interp_free.
void* interp_alloc(std::size_t n);
void interp_free(void* p);

// interp_table on the node text (as "wezly.txt") and the point text (as
// "ppodzialu.txt"): its 52 rows as text, byte for byte, or its message.
wynik* interp_tabela(const char* wezly, std::size_t wezly_bajty, const char* punkty,
                     std::size_t punkty_bajty, const interp_funkcja_wzoru* funkcja);

// interp_eval on the node text (as "plik.txt") and the argument text (as
// standard input): its result line without the line feed, or its message.
wynik* interp_wartosc(const char* wezly, std::size_t wezly_bajty, const char* argument,
                      std::size_t argument_bajty);

// The nodes of the text as doubles, x0 y0 x1 y1 ... (each exactly its
// float), or interp_table's message about them.
wynik* interp_wezly(const char* wezly, std::size_t wezly_bajty);

// Where each value of the node text stands: for value k, the byte offset of
// its first character and one past its last (a dangling exponent mark that
// the reader consumes included), 2 doubles a value in text order, so that an
// edit can rewrite one value and leave every other byte alone. Offsets count
// bytes of the text as given, a byte order mark included. A fault in the text
// gives interp_table's message.
wynik* interp_miejsca(const char* wezly, std::size_t wezly_bajty);

// The table of the node text: one double, the table's address (what the
// exports below take as `tablica`), or interp_table's message about the text,
// and then no table. The caller frees it with interp_tablica_zwolnij.
wynik* interp_tablica(const char* wezly, std::size_t wezly_bajty);
void interp_tablica_zwolnij(interp_tablica_wezlow* tablica);

// Forms the denominators of up to `ile` more nodes of the table, in node
// order, `ktore` an interp_mianowniki (kody.h): the direct form's
// (mianowniki_wprost: ile (n - 1) float updates), the barycentric ones
// (mianowniki_dokladne: ile (n - 1) double-double products, some 30 times
// as costly) or what the direct form's went through, for the causes
// (mianowniki_sprawdzone: the float updates again, each checked). Returns how many nodes
// still lack them (0 also once the barycentric ones are found not to exist:
// an abscissa not finite, or two equal). Lets the caller spread a large
// table's n^2 work over parts of its own; nothing else depends on it.
std::uint32_t interp_tablica_przygotuj(interp_tablica_wezlow* tablica, std::uint32_t ktore,
                                       std::uint32_t ile);

// The 52 division points of the text as doubles, or interp_table's message.
wynik* interp_punkty(const char* punkty, std::size_t punkty_bajty);

// The table's rows as interp_table prints them, for the n points p[k] whose
// interpolated values (floats, widened) are L[k]: the text that
// interp_tabela gives when the values are those it computes. Lets the page
// compute the values in parts and still print the program's bytes.
wynik* interp_wiersze(const double* p, std::size_t p_n, const double* L, std::size_t L_n,
                      const interp_funkcja_wzoru* funkcja);

// The read-out at the point p: "p=... L=... f=... blad=... P=...
// interpolacja=... dane=... zaokraglenie=..." (no line feed), each number
// printed as the programs print numbers; L is the interpolated value at p
// rounded to float, as the table computes it, blad is |L - f(p)|, P the exact
// polynomial there (dokladny), and the three parts of the error at p rounded
// to float (core/error_parts.h): |P_f - f|, |P - P_f| and |L - P|. With `dokladnie` 0 the point is
// first rounded to its printed text, so that the values are those at the point the read-out names.
wynik* interp_odczyt(interp_tablica_wezlow* tablica, double p, std::uint32_t dokladnie,
                     const interp_funkcja_wzoru* funkcja);

// The argument as interp_eval reads it from standard input: one double (the
// float it reads, widened), or its message.
wynik* interp_argument(const char* argument, std::size_t argument_bajty);

// At each of the n doubles xs[k]: the interpolated value, as interp_table
// computes it at a point (the point rounded to float), then f there. The
// data is 2n doubles: the n values of the polynomial, then the n of f. Cost:
// about n (ilosc^2 / 2) updates once the table's denominators are formed.
wynik* interp_krzywa(interp_tablica_wezlow* tablica, const double* xs, std::size_t n,
                     const interp_funkcja_wzoru* funkcja);

// At each of the n doubles xs[k], rounded to float as interp_table rounds a
// point: P, the polynomial through the same float nodes, evaluated exactly to
// double's precision (core/exact.h). The data is n doubles; NaN throughout
// when no polynomial passes through the nodes (an infinity or NaN among them,
// or two equal abscissae).
wynik* interp_dokladny(interp_tablica_wezlow* tablica, const double* xs, std::size_t n);

// The formula of f (UTF-8, as typed) read by the core (function_parse.h):
// one double, the kept function's address (what the exports take as
// `funkcja`), or the message "f(x): kolumna K: ..." about it, with plik
// plik_funkcja, linia 1 and the column K (1-based, in bytes) it names. The
// built-in formula "2*exp(-x^2/489)-1", to the byte, is the built-in f. The
// caller frees it with interp_funkcja_zwolnij.
wynik* interp_funkcja(const char* wzor, std::size_t wzor_bajty);
void interp_funkcja_zwolnij(interp_funkcja_wzoru* funkcja);

// f alone at each of the n doubles xs[k], in double (the bits of the table's
// f column): n values, then n codes of why each is not finite (0 where it
// is; the causes of core/function/function_eval.h, przyczyna_wzoru, in its
// order), whose words interp_przyczyna_f gives.
wynik* interp_f(const double* xs, std::size_t n, const interp_funkcja_wzoru* funkcja);

// The words of a cause code of interp_f, in Polish ("logarytm liczby
// ujemnej"); empty for 0 or an unknown code.
wynik* interp_przyczyna_f(std::uint32_t kod);

// The n doubles as the programs print numbers (%g, a NaN as "nan" or "-nan" by
// its sign), each followed by a line feed.
wynik* interp_g(const double* v, std::size_t n);

// 10^v[k] for each of the n doubles as the programs print numbers (%g),
// even beyond double's range ("1.23457e+1500"), each followed by a line
// feed: how the page prints |omega| from its log10.
wynik* interp_potega10_g(const double* v, std::size_t n);
}
