/*
 * Turns texts and number arrays in the module's memory into freshly allocated result blocks for
 * the page. An export that takes text opens it as a stream, runs the project's reader over it and,
 * on a fault, returns the message block at once; otherwise it computes and packs the answer as
 * text or doubles. The read helpers first record which file they are reading, in a line shared by
 * the whole module. When an allocation fails, the handler installed at start-up hands that line to
 * the page and the call ends there.
 */
#include "api.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cause.h"
#include "console.h"
#include "dialog.h"
#include "exact.h"
#include "interp.h"
#include "table.h"

// Exports the function from the WebAssembly module under exactly the given name, which #name turns
// into the string the attribute needs.
#define INTERP_EXPORT(name) __attribute__((export_name(#name)))

extern "C" __attribute__((import_module("env"), import_name("brak_pamieci"))) void brak_pamieci(
    const char* tekst, std::size_t bajty);

namespace {

using namespace interp;

// The line reported if memory runs out: the file being read at that moment.
const char* komunikat_brak_pamieci = "";

void set_file(const char* program, const char* plik) {
  // Built without allocating: it is needed exactly when allocation fails.
  static char line[64];
  // The longest piece kept is 63 characters; snprintf cuts off more. "interp_table: wezly.txt:
  // brak pamieci" takes 37. The buffer is static because the pointer stored below outlives this
  // call, and the line stays in force through the computation that follows a read.
  std::snprintf(line, sizeof line, "%s: %s: brak pamieci", program, plik);
  komunikat_brak_pamieci = line;
}

// Reached in two ways: operator new calls it as the new-handler, and code using malloc or fmemopen
// calls it directly on null. It must not return, since operator new would then try again and the
// direct callers would go on with a null pointer.
void out_of_memory() {
  brak_pamieci(komunikat_brak_pamieci, std::strlen(komunikat_brak_pamieci));
  __builtin_trap();  // the import throws; should it return, the call still ends here
}

// Set while the module starts, before any call.
[[maybe_unused]] const bool handler_set = (std::set_new_handler(out_of_memory), true);

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// A read-only stream over the bytes of a text; fmemopen allocates only the
// stream itself.
file_ptr open_text(const char* tekst, std::size_t bajty) {
  // fmemopen takes a non-const pointer, but a stream opened with "rb" only reads, so the cast does
  // not lead to a write. The text must outlive the stream.
  file_ptr f(fmemopen(const_cast<char*>(tekst), bajty, "rb"));
  if (!f)
    out_of_memory();
  return f;
}

// Header and data share one malloc block, so a single interp_free releases both. Three doubles
// give bajty = 24 and a block of 48 bytes. The position fields start at zero and message_result
// fills them in for a fault.
wynik* make_result(wynik_rodzaj rodzaj, const void* dane, std::size_t bajty) {
  auto* w = static_cast<wynik*>(std::malloc(sizeof(wynik) + bajty));
  if (w == nullptr)
    out_of_memory();
  *w = wynik{rodzaj, static_cast<std::uint32_t>(bajty), plik_zaden, 0, 0, 0};
  // w + 1 is the first byte after the header. An empty vector may have a null data pointer, which
  // memcpy must not be given even for zero bytes.
  if (bajty != 0)
    std::memcpy(w + 1, dane, bajty);
  return w;
}

wynik* text_result(const std::string& tekst) {
  return make_result(wynik_tekst, tekst.data(), tekst.size());
}

wynik* numbers_result(const std::vector<double>& liczby) {
  return make_result(wynik_liczby, liczby.data(), liczby.size() * sizeof(double));
}

// Holds a large position at the 32-bit maximum instead of letting it wrap: 5000000000 becomes
// 4294967295, not 705032704.
std::uint32_t clamp32(std::uint64_t v) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, UINT32_MAX));
}

// The program's message about a failed read, with the position it names.
wynik* message_result(const char* program, const char* nazwa, wynik_plik plik,
                      const read_result& r) {
  const std::string line = std::string(program) + ": " + describe(nazwa, r);
  wynik* w = make_result(wynik_komunikat, line.data(), line.size());
  w->plik = plik;
  w->linia = clamp32(r.line);
  w->kolumna = clamp32(r.column);
  return w;
}

// Reads the node text as `plik` of `program`; null on success, else the
// message.
wynik* read_node_text(const char* program, const char* plik, const char* tekst, std::size_t bajty,
                      std::vector<wezel>& wezly) {
  // Must come before the stream is opened and the nodes grow, so that running out of memory in
  // either names this file and not the one read before.
  set_file(program, plik);
  const file_ptr f = open_text(tekst, bajty);
  const read_result r = read_nodes(f.get(), wezly);
  return r.ec == read_errc::ok ? nullptr : message_result(program, plik, plik_wezly, r);
}

wynik* read_table_nodes(const char* tekst, std::size_t bajty, std::vector<wezel>& wezly) {
  return read_node_text(table_program, table_nodes_file, tekst, bajty, wezly);
}

wynik* read_point_text(const char* tekst, std::size_t bajty, std::vector<double>& ppodzialu) {
  set_file(table_program, table_points_file);
  const file_ptr f = open_text(tekst, bajty);
  const read_result r = read_points(f.get(), ppodzialu);
  return r.ec == read_errc::ok ? nullptr
                               : message_result(table_program, table_points_file, plik_punkty, r);
}

// Reads the argument text as interp_eval reads standard input; null on
// success, else its message.
wynik* read_argument_text(const char* tekst, std::size_t bajty, float& x) {
  set_file(eval_program, eval_input_name);
  const file_ptr in = open_text(tekst, bajty);
  const read_result r = read_number(in.get(), x);
  return r.ec == read_errc::ok ? nullptr
                               : message_result(eval_program, eval_input_name, plik_argument, r);
}

// The points as the table takes them: each rounded to float.
std::vector<float> as_floats(const double* xs, std::size_t n) {
  std::vector<float> punkty(n);
  // to_float takes the place of a plain cast, which is undefined for doubles beyond float's range;
  // 1e300 becomes infinity.
  std::transform(xs, xs + n, punkty.begin(), to_float);
  return punkty;
}

}  // namespace

extern "C" {

// Uses malloc, not new, so a failure gives the caller null instead of going through out_of_memory.
INTERP_EXPORT(interp_alloc) void* interp_alloc(std::size_t n) {
  return std::malloc(n);
}

INTERP_EXPORT(interp_free) void interp_free(void* p) {
  std::free(p);
}

// The nodes are read first, so when both texts have faults the message is about the nodes.
INTERP_EXPORT(interp_tabela)
wynik* interp_tabela(const char* wezly_tekst, std::size_t wezly_bajty, const char* punkty,
                     std::size_t punkty_bajty) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<double> ppodzialu;
  if (wynik* blad = read_point_text(punkty, punkty_bajty, ppodzialu))
    return blad;
  const auto wartosc = wartosci(wezly, ppodzialu);
  std::string tabela;
  for (std::size_t i = 0; i < wartosc.size(); ++i)
    tabela += wiersz(ppodzialu[i], wartosc[i]);
  return text_result(tabela);
}

// Names interp_eval and its files in messages, unlike the exports that read nodes through
// read_table_nodes. The argument is read straight into a float, so no rounding step is needed
// before lagrange.
INTERP_EXPORT(interp_wartosc)
wynik* interp_wartosc(const char* wezly_tekst, std::size_t wezly_bajty, const char* argument,
                      std::size_t argument_bajty) {
  std::vector<wezel> xy;
  if (wynik* blad = read_node_text(eval_program, eval_nodes_file, wezly_tekst, wezly_bajty, xy))
    return blad;
  float x = 0.0f;
  if (wynik* blad = read_argument_text(argument, argument_bajty, x))
    return blad;
  return text_result(wynik_linia(lagrange(xy.data(), x, static_cast<int>(xy.size()))));
}

INTERP_EXPORT(interp_wezly)
wynik* interp_wezly(const char* wezly_tekst, std::size_t wezly_bajty) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<double> liczby;
  // Flattens the pairs in node order: nodes (0, 1) and (2, 3) give 0 1 2 3. Widening float to
  // double is exact.
  for (const wezel& w : wezly)
    liczby.insert(liczby.end(), {w[0], w[1]});
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_punkty)
wynik* interp_punkty(const char* punkty, std::size_t punkty_bajty) {
  std::vector<double> ppodzialu;
  if (wynik* blad = read_point_text(punkty, punkty_bajty, ppodzialu))
    return blad;
  return numbers_result(ppodzialu);
}

INTERP_EXPORT(interp_wiersze)
wynik* interp_wiersze(const double* p, std::size_t p_n, const double* L, std::size_t L_n) {
  // No text is read here, but the growing table can still exhaust memory, and the reported line
  // needs a file name.
  set_file(table_program, table_points_file);
  std::string tabela;
  // Stops at the shorter array. Casting L[k] back to float loses nothing when it was a float
  // widened to double.
  for (std::size_t k = 0; k < std::min(p_n, L_n); ++k)
    tabela += wiersz(p[k], static_cast<float>(L[k]));
  return text_result(tabela);
}

INTERP_EXPORT(interp_odczyt)
wynik* interp_odczyt(const char* wezly_tekst, std::size_t wezly_bajty, double p,
                     std::uint32_t dokladnie) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  // Printing and reading back moves the point to its six-digit form: 18.41061234 becomes 18.4106.
  // It must happen before L, f and P are computed, so that they all belong to the printed point.
  if (dokladnie == 0)
    p = std::strtod(format_g(p).c_str(), nullptr);
  const int ilosc = static_cast<int>(wezly.size());
  const float L = lagrange(wezly.data(), to_float(p), ilosc);
  // f is taken at the double p, while L and P use p rounded to float.
  const double f = funkcja(p);
  return text_result("p=" + format_g(p) + " L=" + format_g(L) + " f=" + format_g(f) +
                     " blad=" + format_g(std::fabs(static_cast<double>(L) - f)) +
                     " P=" + format_g(dokladny(wezly.data(), ilosc, to_float(p))));
}

INTERP_EXPORT(interp_argument)
wynik* interp_argument(const char* argument, std::size_t argument_bajty) {
  float x = 0.0f;
  if (wynik* blad = read_argument_text(argument, argument_bajty, x))
    return blad;
  return numbers_result({static_cast<double>(x)});
}

INTERP_EXPORT(interp_krzywa)
wynik* interp_krzywa(const char* wezly_tekst, std::size_t wezly_bajty, const double* xs,
                     std::size_t n) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<float> punkty = as_floats(xs, n);
  // The points' buffer also receives the values, so the points are gone after this call. That is
  // why f below is computed from xs, at the unrounded doubles. For n = 2 the result is L0 L1 f0
  // f1.
  lagrange_wiele(wezly.data(), static_cast<int>(wezly.size()), punkty.data(), punkty.data(), n);
  std::vector<double> liczby(punkty.begin(), punkty.end());
  std::transform(xs, xs + n, std::back_inserter(liczby), funkcja);
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_dokladny)
wynik* interp_dokladny(const char* wezly_tekst, std::size_t wezly_bajty, const double* xs,
                       std::size_t n) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<double> liczby(n);
  // Rounds to float but stores doubles, because the same buffer then takes the double results of
  // dokladny_wiele.
  std::transform(xs, xs + n, liczby.begin(),
                 [](double x) { return static_cast<double>(to_float(x)); });
  dokladny_wiele(wezly.data(), static_cast<int>(wezly.size()), liczby.data(), liczby.data(), n);
  return numbers_result(liczby);
}

INTERP_EXPORT(interp_przyczyny)
wynik* interp_przyczyny(const char* wezly_tekst, std::size_t wezly_bajty, const double* xs,
                        std::size_t n) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<float> punkty = as_floats(xs, n);
  std::vector<przyczyna> przyczyny(n);
  przyczyny_wiele(wezly.data(), static_cast<int>(wezly.size()), punkty.data(), przyczyny.data(), n);
  std::vector<double> liczby(n);
  // A numeric result block holds doubles, so each cause goes through int to its code as a double.
  std::transform(przyczyny.begin(), przyczyny.end(), liczby.begin(),
                 [](przyczyna p) { return static_cast<double>(static_cast<int>(p)); });
  return numbers_result(liczby);
}

// The result has one element more than the shorter input. For a = 1 5 and b = 3 4 it is 2 1 2, the
// last being the largest; with no pairs it is a single NaN.
INTERP_EXPORT(interp_odchylenia)
wynik* interp_odchylenia(const double* a, std::size_t a_n, const double* b, std::size_t b_n) {
  const std::size_t n = std::min(a_n, b_n);
  std::vector<double> liczby(n + 1);
  double najwiekszy = n == 0 ? std::numeric_limits<double>::quiet_NaN() : 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    // Once the largest is NaN it stays NaN, because it is tested as well as the new difference.
    // std::max alone would drop a NaN passed as its second argument, since comparisons with NaN
    // are false.
    liczby[k] = std::fabs(a[k] - b[k]);
    // A NaN or an infinity anywhere makes the largest NaN: no number stands
    // for a row that has none.
    najwiekszy = std::isfinite(liczby[k]) && std::isfinite(najwiekszy)
                     ? std::max(najwiekszy, liczby[k])
                     : std::numeric_limits<double>::quiet_NaN();
  }
  liczby[n] = najwiekszy;
  return numbers_result(liczby);
}

// Zero numbers give an empty text block, not null.
INTERP_EXPORT(interp_g)
wynik* interp_g(const double* v, std::size_t n) {
  std::string tekst;
  for (std::size_t k = 0; k < n; ++k)
    tekst += format_g(v[k]) + '\n';
  return text_result(tekst);
}
}
