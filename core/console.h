// Reporting for the console programs: every failure is one line on standard
// error, "program: message", and exit status 1.
#pragma once

#include <string>

namespace interp {

// Writes "program: message" to standard error; returns the exit status 1.
int report(const char* program, const std::string& message);

// Flushes standard output. A write that failed anywhere since the last flush
// (a full disk, a closed descriptor) is reported as "program: blad zapisu:
// reason"; returns false then.
bool flush_output(const char* program);

}  // namespace interp
