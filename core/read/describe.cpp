/*
 * Turns a read_result into one line of text that starts with the input's name; the error code
 * decides which other fields are used, and ok leaves the name alone.
 */
#include <system_error>

#include "interp.h"

namespace interp {

std::string describe(const char* name, const read_result& r) {
  std::string text = name;
  const auto at = [&] {
    std::string where = ":";
    where.append(std::to_string(r.line)).append(":").append(std::to_string(r.column)).append(": ");
    return where;
  };
  switch (r.ec) {
    case read_errc::ok:
      break;
    case read_errc::open_failed:
    case read_errc::read_failed:
      // Uses the errno saved at the failure, since later calls may have changed errno itself.
      text += ": " + std::generic_category().message(r.sys_errno);
      break;
    case read_errc::bad_char:
      text += at() + "niepoprawna liczba \"" + r.excerpt + "\"";
      break;
    case read_errc::out_of_range:
      text += at() + "liczba poza zakresem";
      break;
    case read_errc::no_number:
      text += ": brak liczby";
      break;
    case read_errc::too_many:
      text += ": za duzo wezlow";
      break;
    case read_errc::no_memory:
      text += ": brak pamieci";
      break;
    case read_errc::wrong_count:
      text += ": oczekiwano " + std::to_string(liczba_punktow) + " punktow podzialu, jest " +
              std::to_string(r.count);
      break;
  }
  return text;
}

}  // namespace interp
