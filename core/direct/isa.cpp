#include "direct/isa.h"

#include <cstdlib>
#include <cstring>

#include "direct/lagrange_kernel.h"

namespace interp {

namespace {

#if defined(INTERP_X86_KERNELS)
constexpr isa_kernel kernels[] = {lagrange_kernel_sse2, lagrange_kernel_avx2,
                                  lagrange_kernel_avx512};
constexpr isa_denominators denominators[] = {lagrange_kernel_sse2_mianowniki,
                                             lagrange_kernel_avx2_mianowniki,
                                             lagrange_kernel_avx512_mianowniki};
constexpr int small_table = 16;
#endif

isa_level best_below(isa_level wanted) {
  auto level = static_cast<int>(wanted);
  while (level > 0 && !isa_supported(static_cast<isa_level>(level)))
    --level;
  return static_cast<isa_level>(level);
}

}  // namespace

isa_level isa_for(const char* wanted) {
  isa_level level = isa_level::avx512;
  for (const isa_level named : isa_levels) {
    if (wanted != nullptr && std::strcmp(wanted, isa_name(named)) == 0)
      level = named;
  }
  return best_below(level);
}

const char* isa_name(isa_level level) {
  switch (level) {
    case isa_level::sse2:
      return "sse2";
    case isa_level::avx2:
      return "avx2";
    case isa_level::avx512:
      return "avx512";
  }
  return "";
}

bool isa_supported(isa_level level) {
#if defined(INTERP_X86_KERNELS)
  // The features that set each level apart (every processor with them has
  // the level's smaller ones too). The compiler's runtime checks the
  // operating system's support for the wider registers as well (XGETBV).
  const bool v3 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                  __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  switch (level) {
    case isa_level::sse2:
      return true;
    case isa_level::avx2:
      return v3;
    case isa_level::avx512:
      return v3 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
             __builtin_cpu_supports("avx512vl");
  }
  return false;
#else
  return level == isa_level::sse2;
#endif
}

isa_level isa_chosen() {
#if defined(INTERP_X86_KERNELS)
  static const isa_level chosen = isa_for(std::getenv("INTERP_ISA"));
  return chosen;
#else
  // One level only: nothing to ask the environment (the page has none).
  return isa_level::sse2;
#endif
}

isa_kernel isa_kernel_for(isa_level level, int ilosc, std::size_t ile) {
  (void)ile;
#if defined(INTERP_X86_KERNELS)
  // Up to 16 nodes the wider vectors only add work around a few short loops
  // (measured): every level runs the baseline kernel there.
  if (ilosc <= small_table)
    level = isa_level::sse2;
  return kernels[static_cast<int>(level)];
#else
  (void)level;
  (void)ilosc;
  return lagrange_kernel_portable;
#endif
}

void lagrange_wiele_at(isa_level level, const wezel* wartxy, int ilosc, const float* punkty,
                       float* wartosci, std::size_t ile) {
  lagrange_wiele_at(level, wartxy, ilosc, nullptr, punkty, wartosci, ile);
}

void lagrange_wiele_at(isa_level level, const wezel* wartxy, int ilosc, const float* mianowniki,
                       const float* punkty, float* wartosci, std::size_t ile) {
  // The table is a flat sequence x0 y0 x1 y1 ... of floats.
  const float* xy = ilosc > 0 ? wartxy->data() : nullptr;
  isa_kernel_for(level, ilosc, ile)(xy, ilosc, mianowniki, punkty, wartosci, ile);
}

void mianowniki_at(isa_level level, const wezel* wartxy, int ilosc, int od, int do_,
                   float* mianowniki) {
  if (od >= do_)
    return;
  const float* xy = wartxy->data();
#if defined(INTERP_X86_KERNELS)
  // The denominators are the same floats at every level; the wider kernels
  // only form them faster, as they do for lagrange_wiele.
  denominators[static_cast<int>(ilosc <= small_table ? isa_level::sse2 : level)](xy, ilosc, od, do_,
                                                                                 mianowniki);
#else
  (void)level;
  lagrange_kernel_portable_mianowniki(xy, ilosc, od, do_, mianowniki);
#endif
}

}  // namespace interp
