// The kernel of lagrange and lagrange_wiele, compiled once for each
// instruction-set level (isa.h). Internal to interp_core.
//
// The kernel file includes no header with inline functions: each level's copy
// is built with its own instructions, and an inline function emitted by one
// copy could be linked into another.
#pragma once

#include <cstddef>

// lagrange_wiele over a flat node table xy (x0 y0 x1 y1 ...), at a level.
#define INTERP_KERNEL_DECLARE(name) \
  void name(const float* xy, int ilosc, const float* punkty, float* wartosci, std::size_t ile)

namespace interp {

INTERP_KERNEL_DECLARE(lagrange_kernel_sse2);
INTERP_KERNEL_DECLARE(lagrange_kernel_avx2);
INTERP_KERNEL_DECLARE(lagrange_kernel_avx512);
INTERP_KERNEL_DECLARE(lagrange_kernel_portable);

}  // namespace interp
