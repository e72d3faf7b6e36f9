// What the module's exports share: the message reported when memory runs
// out, the result blocks of api.h, and reading the page's texts exactly as the
// programs read their files (through fmemopen, by the project's reader).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "api.h"
#include "function/funkcja.h"
#include "interp.h"

#define INTERP_EXPORT(name) __attribute__((export_name(#name)))

struct interp_funkcja_wzoru {
  interp::funkcja_odniesienia f;
};

namespace interp::web {

// Names the file being read, for the message if memory runs out meanwhile.
void set_file(const char* program, const char* plik);

// A result block holding the bytes, the text or the doubles (api.h).
wynik* make_result(wynik_zawartosc zawartosc, const void* bajty_danych, std::size_t bajty);
wynik* text_result(const std::string& tekst);
wynik* numbers_result(const std::vector<double>& liczby);

// Reads the node text as `plik` of `program`; null on success, else the
// program's message, with the line and column it names.
wynik* read_node_text(const char* program, const char* plik, const char* tekst, std::size_t bajty,
                      std::vector<wezel>& wezly);
// The node text as interp_table reads wezly.txt.
wynik* read_table_nodes(const char* tekst, std::size_t bajty, std::vector<wezel>& wezly);
// The point text as interp_table reads ppodzialu.txt.
wynik* read_point_text(const char* tekst, std::size_t bajty, std::vector<double>& ppodzialu);
// Every number of the text at double precision, as `program` reads the file
// `plik` (a message about it marks the point text).
wynik* read_numbers_text(const char* program, const char* plik, const char* tekst,
                         std::size_t bajty, std::vector<double>& liczby);
// The argument text as interp_eval reads standard input.
wynik* read_argument_text(const char* tekst, std::size_t bajty, float& x);

// The function an export was given: the built-in f for null.
const funkcja_odniesienia& funkcja_z(const interp_funkcja_wzoru* funkcja);

// The points as the table takes them: each rounded to float.
std::vector<float> as_floats(const double* xs, std::size_t n);

}  // namespace interp::web
