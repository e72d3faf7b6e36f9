// The kernel of lagrange and lagrange_wiele, compiled once for each
// instruction-set level (isa.h). Internal to interp_core.
//
// The kernel file includes no header with inline functions: each level's copy
// is built with its own instructions, and an inline function emitted by one
// copy could be linked into another.
#pragma once

#include <cstddef>

// lagrange_wiele over a flat node table xy (x0 y0 x1 y1 ...), at a level; with
// `mianowniki` (null: formed here) the table's denominators as name's
// _mianowniki gave them.
#define INTERP_KERNEL_DECLARE(name)                                                   \
  void name(const float* xy, int ilosc, const float* mianowniki, const float* punkty, \
            float* wartosci, std::size_t ile)

// The denominators of the nodes od .. do_-1 of the table, into
// mianowniki[od .. do_-1].
#define INTERP_DENOMINATORS_DECLARE(name) INTERP_DENOMINATORS_DECLARE_(name)
#define INTERP_DENOMINATORS_DECLARE_(name) \
  void name##_mianowniki(const float* xy, int ilosc, int od, int do_, float* mianowniki)

namespace interp {

INTERP_KERNEL_DECLARE(lagrange_kernel_sse2);
INTERP_KERNEL_DECLARE(lagrange_kernel_avx2);
INTERP_KERNEL_DECLARE(lagrange_kernel_avx512);
INTERP_KERNEL_DECLARE(lagrange_kernel_portable);
INTERP_DENOMINATORS_DECLARE(lagrange_kernel_sse2);
INTERP_DENOMINATORS_DECLARE(lagrange_kernel_avx2);
INTERP_DENOMINATORS_DECLARE(lagrange_kernel_avx512);
INTERP_DENOMINATORS_DECLARE(lagrange_kernel_portable);

}  // namespace interp
