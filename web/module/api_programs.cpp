// The module's exports that give the programs' own outputs: interp_table's
// rows and messages, interp_eval's result line, and the texts as the programs
// read them (api.h). Also the module's allocator.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "api_support.h"
#include "programs/dialog.h"
#include "programs/table.h"
#include "read/read_stream.h"
#include "read/scan.h"

using namespace interp;
using namespace interp::web;

extern "C" {

// Passes the page's texts through the project's readers and returns what the programs would print,
// or the numbers read. An export that reads text stops at the first reader message and returns
// that block instead of its result. The same allocator serves the caller's buffers and the result
// blocks, so interp_free releases both.
INTERP_EXPORT(interp_alloc) void* interp_alloc(std::size_t n) {
  // malloc does not call the new handler, so a failure here reaches the caller as null and not as
  // the out-of-memory message.
  return std::malloc(n);
}

INTERP_EXPORT(interp_free) void interp_free(void* p) {
  std::free(p);
}

// The nodes are read before the points, so if both texts are faulty only the message about the
// nodes comes back. Rows pair points and values by index.
INTERP_EXPORT(interp_tabela)
wynik* interp_tabela(const char* wezly_tekst, std::size_t wezly_bajty, const char* punkty,
                     std::size_t punkty_bajty, const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& f = funkcja_z(funkcja);
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  std::vector<double> ppodzialu;
  if (wynik* blad = read_point_text(punkty, punkty_bajty, ppodzialu))
    return blad;
  const auto wartosc = wartosci(wezly, ppodzialu);
  std::string tabela;
  for (std::size_t i = 0; i < wartosc.size(); ++i)
    tabela += wiersz(ppodzialu[i], wartosc[i], f_double(f, ppodzialu[i]));
  return text_result(tabela);
}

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
  // Each node gives two neighbouring numbers: nodes (0, 1) and (2, 5) become 0, 1, 2, 5.
  for (const wezel& w : wezly)
    liczby.insert(liczby.end(), {w[0], w[1]});
  return numbers_result(liczby);
}

// Gives each number's place as a pair of byte offsets, the end exclusive: "1.5 -2" gives 0, 3, 4,
// 6. The text is read in full first, so a faulty one yields the reader's message and no places.
INTERP_EXPORT(interp_miejsca)
wynik* interp_miejsca(const char* wezly_tekst, std::size_t wezly_bajty) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  // The text reads without a fault, so every byte outside white space belongs
  // to a number or to a lone sign or point that the reader skips; the scan is
  // the reader's own, character by character.
  std::vector<double> miejsca;
  // The byte order mark takes three bytes, and offsets count from the start of the text, mark
  // included.
  std::size_t p = starts_with_bom(wezly_tekst, wezly_bajty) ? 3 : 0;
  while (p < wezly_bajty) {
    if (scan::is_space(wezly_tekst[p])) {
      ++p;
      continue;
    }
    scan::number_state s;
    // The bound is tested first, so the scan never reads past the last byte; the text need not end
    // in a zero.
    while (p + s.length < wezly_bajty && scan::advance(s, wezly_tekst[p + s.length])) {
    }
    // With nothing taken, p would stay where it is and the loop would never end.
    if (s.length == 0)
      break;
    // A lone sign or point has no digit and gets no pair, but p still moves past it.
    if (s.digit)
      miejsca.insert(miejsca.end(), {static_cast<double>(p), static_cast<double>(p + s.length)});
    p += s.length;
  }
  return numbers_result(miejsca);
}

INTERP_EXPORT(interp_punkty)
wynik* interp_punkty(const char* punkty, std::size_t punkty_bajty) {
  std::vector<double> ppodzialu;
  if (wynik* blad = read_point_text(punkty, punkty_bajty, ppodzialu))
    return blad;
  return numbers_result(ppodzialu);
}

INTERP_EXPORT(interp_wiersze)
wynik* interp_wiersze(const double* p, std::size_t p_n, const double* L, std::size_t L_n,
                      const interp_funkcja_wzoru* funkcja) {
  const funkcja_odniesienia& f = funkcja_z(funkcja);
  // No text is read here; this names the points file for the message if building the rows runs out
  // of memory.
  set_file(table_program, table_points_file);
  std::string tabela;
  // Stops at the shorter array: 5 points with 3 values give 3 rows.
  for (std::size_t k = 0; k < std::min(p_n, L_n); ++k)
    tabela += wiersz(p[k], static_cast<float>(L[k]), f_double(f, p[k]));
  return text_result(tabela);
}

INTERP_EXPORT(interp_argument)
wynik* interp_argument(const char* argument, std::size_t argument_bajty) {
  float x = 0.0f;
  if (wynik* blad = read_argument_text(argument, argument_bajty, x))
    return blad;
  // The caller sees the argument after rounding to float: 0.1 comes back as about 0.1000000015.
  return numbers_result({static_cast<double>(x)});
}
}
