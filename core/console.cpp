/*
 * Puts failures on stderr through report, which flush_output also uses.
 */
#include "console.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace interp {

int report(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  return 1;
}

bool flush_output(const char* program) {
  // ferror catches an earlier failed write that a successful fflush would hide.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout))
    return true;
  report(program, "blad zapisu: " + std::generic_category().message(errno));
  return false;
}

}  // namespace interp
