/*
 * Turns numbers into text and failures into a message plus exit status; flush_output reports
 * through report, so a lost write reads like any other error.
 */
#include "programs/console.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace interp {

void binary_output() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

std::string format_g(double v) {
  if (std::isnan(v))
    return std::signbit(v) ? "-nan" : "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

int report(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  return 1;
}

bool flush_output(const char* program) {
  // The stream's error flag is sticky, so ferror also catches an earlier failed write that this
  // fflush would not return.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout))
    return true;
  report(program, "blad zapisu: " + std::generic_category().message(errno));
  return false;
}

}  // namespace interp
