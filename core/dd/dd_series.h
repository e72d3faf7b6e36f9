// The short series shared by the double-double elementary functions
// (dd_functions.h), in Horner's form with the coefficients 1/n! rounded to
// double-double: products and sums only, no division. Internal to
// interp_core.
#pragma once

#include <array>
#include <cstddef>

#include "dd/double_double.h"

namespace interp::double_double {

// 1/n! rounded to double-double (within 2^-107), n = 0 .. 31.
inline constexpr std::array<dd, 32> inverse_factorial{{
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p-1, 0x0.0p+0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143},
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},
    {0x1.3932c5047d60ep-108, 0x1.832b7b530a627p-162},
    {0x1.434d2e783f5bcp-113, 0x1.0b87b91be9affp-167},
}};

inline dd alternating(std::size_t j, dd c) {
  return j % 2 == 0 ? c : neg(c);
}

// expm1(r) for |r| <= 0.36, relatively within 2^-103: the Taylor series of
// expm1(r / 64) to its twelfth power (the rest below 2^-120 of it), squared
// back six times as expm1(2q) = expm1(q) (expm1(q) + 2), each step adding a
// few 2^-106 to the relative error of the small value.
inline dd expm1_reduced(dd r) {
  const dd q = scale(r, -6);
  dd p = inverse_factorial[12];
  for (std::size_t j = 11; j >= 1; --j)
    p = add(mul(p, q), inverse_factorial[j]);
  dd s = mul(q, p);
  for (int i = 0; i < 6; ++i)
    s = mul(s, add(s, {2.0, 0.0}));
  return s;
}

// sin(r) and cos(r) for |r| <= 0.8 by their series, to r^29/29! and
// r^30/30!: the rest is below 2^-110 of the value.
inline dd sin_series(dd r) {
  const dd r2 = mul(r, r);
  dd p = alternating(14, inverse_factorial[29]);
  for (std::size_t j = 14; j-- > 0;)
    p = add(mul(p, r2), alternating(j, inverse_factorial[2 * j + 1]));
  return mul(r, p);
}

inline dd cos_series(dd r) {
  const dd r2 = mul(r, r);
  dd p = alternating(15, inverse_factorial[30]);
  for (std::size_t j = 15; j-- > 0;)
    p = add(mul(p, r2), alternating(j, inverse_factorial[2 * j]));
  return p;
}

// sinh(a) for |a| < 1 by its series, to a^31/31! (below 2^-106 of a).
inline dd sinh_series(dd a) {
  const dd a2 = mul(a, a);
  dd p = inverse_factorial[31];
  for (std::size_t j = 15; j-- > 0;)
    p = add(mul(p, a2), inverse_factorial[2 * j + 1]);
  return mul(a, p);
}

}  // namespace interp::double_double
