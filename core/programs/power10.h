// A number given by its log10 printed as the programs print numbers, for
// values beyond double's range: the node polynomial's |omega| passes 1e308 at
// a few hundred nodes (exact/omega.h).
#pragma once

#include <string>

namespace interp {

// 10^v as printf's %g prints it (six significant digits), for any finite v,
// even beyond double's range ("1.23457e+1500"); "0" for -inf, "inf", "nan".
// Within %g's fixed notation (10^-5 to 10^6) it is format_g of the double
// 10^v; beyond, the mantissa 10^(v - floor v) is rounded to six digits, so
// v's own error (about 1e-16 |v|) stays far below its last digit up to
// exponents of about 10^9.
std::string potega10_g(double v);

}  // namespace interp
