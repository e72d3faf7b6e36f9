// Building the results of failed reads, shared by the readers. Internal to
// interp_core.
#pragma once

#include <cerrno>
#include <cstdint>
#include <new>

#include "interp.h"

namespace interp {

inline read_result failure(read_errc ec) {
  read_result r;
  r.ec = ec;
  return r;
}

// A failure the system reported: errno says why.
inline read_result system_failure(read_errc ec) {
  read_result r = failure(ec);
  r.sys_errno = errno;
  return r;
}

// Where a reader stands in its input, for messages. Numbers hold no line
// feed, so lines are counted only while skipping white space.
struct position {
  std::uint64_t line = 1;
  std::uint64_t line_start = 0;  // offset of the first byte of the line
};

// A fault at byte `offset` of the input, on the line `at` stands on.
inline read_result fault_at(read_errc ec, const position& at, std::uint64_t offset) {
  read_result r = failure(ec);
  r.line = at.line;
  r.column = offset - at.line_start + 1;
  return r;
}

// Runs read(), reporting a failed allocation as no_memory. The page's module
// is built without exceptions: there a failed allocation never returns to
// this code but ends the whole call, and the page reports it (web/api.cpp).
template <class Read>
read_result or_no_memory(Read&& read) {
#if defined(__cpp_exceptions)
  try {
    return read();
  } catch (const std::bad_alloc&) {
    return failure(read_errc::no_memory);
  }
#else
  return read();
#endif
}

}  // namespace interp
