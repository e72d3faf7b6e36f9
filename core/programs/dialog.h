// The texts of interp_eval's dialogue, shared by the program and the page.
#pragma once

#include <string>

#include "programs/console.h"

namespace interp {

inline constexpr const char* eval_program = "interp_eval";
inline constexpr const char* eval_nodes_file = "plik.txt";
// The name standard input goes by in messages.
inline constexpr const char* eval_input_name = "standardowe wejscie";

inline constexpr const char* zacheta = "Podaj argument, dla ktorego chcesz wyliczyc wartosc: ";

// The result line, without its line feed.
inline std::string wynik_linia(float fx) {
  return "W podanym punkcie wartosc funkcji wynosi: " + format_g(static_cast<double>(fx));
}

}  // namespace interp
