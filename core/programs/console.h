// Reporting for the console programs: every failure is one line on standard
// error, "program: message", and exit status 1.
#pragma once

#include <string>

namespace interp {

// Puts standard output and standard error in binary mode on Windows, so that a
// line ends in a line feed alone, as on Linux; standard input keeps its text
// mode (Ctrl-Z then Enter ends it). Nothing to do elsewhere. Called first in
// main.
void binary_output();

// v as printf's %g writes it in the C locale, and a NaN as glibc writes it,
// "-nan" or "nan" by its sign (MinGW's printf drops the sign).
std::string format_g(double v);

// Writes "program: message" to standard error; returns the exit status 1.
int report(const char* program, const std::string& message);

// Flushes standard output. A write that failed anywhere since the last flush
// (a full disk, a closed descriptor) is reported as "program: blad zapisu:
// reason"; returns false then.
bool flush_output(const char* program);

}  // namespace interp
