// The comparison table of interp_table, shared by the program and the page:
// the division points, the reference function, the interpolated values and
// the rows as printed.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/forma.h"
#include "function/funkcja.h"
#include "interp.h"

namespace interp {

inline constexpr const char* table_program = "interp_table";
inline constexpr const char* table_nodes_file = "wezly.txt";
inline constexpr const char* table_points_file = "ppodzialu.txt";

// The point as lagrange takes it: rounded to the nearest float, and beyond
// float's range to the largest float or an infinity as the hardware rounds
// (a plain cast of an out-of-range double is undefined).
float to_float(double p);

// Reads the division points from `in` at double precision into ppodzialu:
// exactly liczba_punktow numbers, else wrong_count with the count found (a
// longer file is read to its end and counted, but only the table's points are
// kept). Any other failure is the reader's (see read_numbers).
read_result read_points(std::FILE* in, std::vector<double>& ppodzialu);
read_result read_points(const char* path, std::vector<double>& ppodzialu);

// The interpolated value of every row: lagrange at each point rounded to
// float, computed together (lagrange_wiele).
std::array<float, liczba_punktow> wartosci(const std::vector<wezel>& wezly,
                                           const std::vector<double>& ppodzialu);

// One row as printed: the point, the interpolated value and f at the point,
// each in %g and followed by one space, then a line feed.
std::string wiersz(double p, float wartosc);

// The same with f's value at the point given (another reference function).
std::string wiersz(double p, float wartosc, double f_p);

// interp_table's run under the name `program`: the nodes of wezly.txt read
// whole, then the points of ppodzialu.txt, and the rows printed with f's
// values (the built-in f gives interp_table's bytes) and, with another form
// than the programs' direct one, that form's values in the second column
// (forms/forma.h), each line flushed; a failure is one line on standard
// error. Returns the exit status.
int wypisz_tabele(const char* program, const funkcja_odniesienia& f, forma druga = forma::brak);

}  // namespace interp
