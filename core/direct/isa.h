// Which kernel of lagrange runs: the instruction-set levels it is built for
// and the choice made once per process. Internal to interp_core, its tests
// and its benchmarks.
#pragma once

#include <cstddef>

#include "interp.h"

namespace interp {

// On x86-64: baseline x86-64 (SSE2), x86-64-v3 (AVX2) and x86-64-v4
// (AVX-512), each with its own block width. Elsewhere only the baseline
// exists, the portable build of the same kernel.
enum class isa_level { sse2, avx2, avx512 };
inline constexpr isa_level isa_levels[] = {isa_level::sse2, isa_level::avx2, isa_level::avx512};

// "sse2", "avx2", "avx512": the values of INTERP_ISA.
const char* isa_name(isa_level level);

// Whether this build has the level and this processor, with its operating
// system, can run it. The baseline always can.
bool isa_supported(isa_level level);

// The level a value of INTERP_ISA asks for: the level it names, or the best
// the processor has below it when it lacks that one; for no value (null) or
// any other value, the best level the processor supports.
isa_level isa_for(const char* wanted);

// The level of this process, chosen once, at the first call, by INTERP_ISA.
isa_level isa_chosen();

// A kernel of lagrange_wiele over a flat node table xy (x0 y0 x1 y1 ...),
// with the table's denominators given or (null) formed for each run of points.
using isa_kernel = void (*)(const float* xy, int ilosc, const float* mianowniki,
                            const float* punkty, float* wartosci, std::size_t ile);
// The same level's denominators of the nodes od .. do_-1, into
// mianowniki[od .. do_-1].
using isa_denominators = void (*)(const float* xy, int ilosc, int od, int do_, float* mianowniki);

// The kernel that lagrange_wiele_at runs for ilosc nodes and ile points at a
// level: the level's own, except that tables of up to 16 nodes, whatever the
// point count, run the baseline kernel at every level. Elsewhere than x86-64,
// the portable kernel. Nothing is run: a level the processor lacks has its
// kernel named all the same.
isa_kernel isa_kernel_for(isa_level level, int ilosc, std::size_t ile);

// lagrange_wiele at the given level, which must be supported, with the kernel
// isa_kernel_for names; with `mianowniki`, the table's denominators as
// mianowniki_at gave them.
void lagrange_wiele_at(isa_level level, const wezel* wartxy, int ilosc, const float* punkty,
                       float* wartosci, std::size_t ile);
void lagrange_wiele_at(isa_level level, const wezel* wartxy, int ilosc, const float* mianowniki,
                       const float* punkty, float* wartosci, std::size_t ile);

// mianowniki_lagrange at the given level (the same bits at every level).
void mianowniki_at(isa_level level, const wezel* wartxy, int ilosc, int od, int do_,
                   float* mianowniki);

}  // namespace interp
