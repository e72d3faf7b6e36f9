/*
 * Opens the page's texts as streams for the project's readers and packs outcomes into malloc'd
 * blocks. A reading helper names its file with set_file, opens the text, reads it, and returns
 * null on success or a message block for the export to pass on. The named file is shared state:
 * out_of_memory reports whichever was set last, whether it is reached from operator new or from a
 * null check here.
 */
#include "api_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "programs/console.h"
#include "programs/dialog.h"
#include "programs/table.h"

extern "C" __attribute__((import_module("env"), import_name("brak_pamieci"))) void brak_pamieci(
    const char* tekst, std::size_t bajty);

namespace interp::web {

namespace {

// The line reported if memory runs out: the file being read at that moment.
const char* komunikat_brak_pamieci = "";

// As the new handler this must not return: operator new would try the same allocation again and
// call it again, without end.
void out_of_memory() {
  brak_pamieci(komunikat_brak_pamieci, std::strlen(komunikat_brak_pamieci));
  __builtin_trap();  // the import throws; should it return, the call still ends here
}

// Set while the module starts, before any call.
[[maybe_unused]] const bool handler_set = (std::set_new_handler(out_of_memory), true);

// Lets file_ptr close the stream on every way out of a reader, including the early return of a
// message.
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// A read-only stream over the bytes of a text; fmemopen allocates only the
// stream itself.
file_ptr open_text(const char* tekst, std::size_t bajty) {
  // fmemopen takes a non-const pointer, but a stream opened with "rb" only reads, so the caller's
  // text is not changed.
  file_ptr f(fmemopen(const_cast<char*>(tekst), bajty, "rb"));
  if (!f)
    out_of_memory();
  return f;
}

// Holds a large position at the top of the range instead of letting it wrap: 4294967296 becomes
// 4294967295, not 0.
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

}  // namespace

void set_file(const char* program, const char* plik) {
  // Built without allocating: it is needed exactly when allocation fails.
  static char line[64];
  // A name too long for the buffer is cut to 63 characters and still ends in a zero, which
  // out_of_memory needs for strlen.
  std::snprintf(line, sizeof line, "%s: %s: brak pamieci", program, plik);
  // The buffer is static, so the pointer stays valid after the return; the next call overwrites
  // the text.
  komunikat_brak_pamieci = line;
}

// The header and its data share one allocation, the data starting right after the header, so a
// single free releases the whole result.
wynik* make_result(wynik_zawartosc zawartosc, const void* bajty_danych, std::size_t bajty) {
  auto* w = static_cast<wynik*>(std::malloc(sizeof(wynik) + bajty));
  // malloc reports failure by null and does not call the new handler, so the handler is called by
  // hand.
  if (w == nullptr)
    out_of_memory();
  *w = wynik{zawartosc, static_cast<std::uint32_t>(bajty), plik_zaden, 0, 0, 0};
  // An empty vector may give a null data pointer, which memcpy must not receive even for zero
  // bytes.
  if (bajty != 0)
    std::memcpy(w + 1, bajty_danych, bajty);
  return w;
}

wynik* text_result(const std::string& tekst) {
  return make_result(wynik_tekst, tekst.data(), tekst.size());
}

wynik* numbers_result(const std::vector<double>& liczby) {
  // The block's size is in bytes, not in numbers: three doubles give 24.
  return make_result(wynik_liczby, liczby.data(), liczby.size() * sizeof(double));
}

wynik* read_node_text(const char* program, const char* plik, const char* tekst, std::size_t bajty,
                      std::vector<wezel>& wezly) {
  // Has to come before open_text, which may itself run out of memory and would then name the file
  // of an earlier call.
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

wynik* read_numbers_text(const char* program, const char* plik, const char* tekst,
                         std::size_t bajty, std::vector<double>& liczby) {
  set_file(program, plik);
  const file_ptr f = open_text(tekst, bajty);
  const read_result r = read_numbers(f.get(), liczby);
  return r.ec == read_errc::ok ? nullptr : message_result(program, plik, plik_punkty, r);
}

wynik* read_argument_text(const char* tekst, std::size_t bajty, float& x) {
  set_file(eval_program, eval_input_name);
  const file_ptr in = open_text(tekst, bajty);
  const read_result r = read_number(in.get(), x);
  return r.ec == read_errc::ok ? nullptr
                               : message_result(eval_program, eval_input_name, plik_argument, r);
}

// The reference points into the caller's object, so the handle must not be released while the
// result is in use.
const funkcja_odniesienia& funkcja_z(const interp_funkcja_wzoru* funkcja) {
  return funkcja == nullptr ? funkcja_wbudowana() : funkcja->f;
}

std::vector<float> as_floats(const double* xs, std::size_t n) {
  std::vector<float> punkty(n);
  std::transform(xs, xs + n, punkty.begin(), to_float);
  return punkty;
}

}  // namespace interp::web
