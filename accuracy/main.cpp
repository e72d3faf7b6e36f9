// interp_accuracy: how far interp_table's interpolated values stand from the
// reference function f(p) = 2 exp(-p*p/489) - 1, split into its three
// sources, for equally spaced and Chebyshev nodes on an interval (the study
// itself: core/accuracy_study.h, which the page's module shares).
//
//   interp_accuracy [--dane] [--przedzial A B] [--n OD DO] [--krok K] [ppodzialu.txt]
//
// prints a Markdown table, or with --dane plain columns for plotting.
// Without options: [-50, 50], 5 to 41 nodes in steps of 2.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "interp.h"
#include "programs/console.h"
#include "read/scan.h"
#include "study/accuracy_study.h"

namespace {

constexpr const char* program = "interp_accuracy";

constexpr const char* usage =
    "Uzycie: interp_accuracy [--dane] [--przedzial A B] [--n OD DO] [--krok K] [PLIK]\n"
    "Najwiekszy blad interpolacji, danych, zaokraglen i calkowity oraz stala Lebesgue'a\n"
    "dla wezlow rownoodleglych i wezlow Czebyszewa funkcji f(p) = 2 exp(-p*p/489) - 1,\n"
    "w punktach z pliku PLIK (domyslnie ppodzialu.txt).\n"
    "\n"
    "  --dane            kolumny do wykresu zamiast tabeli Markdown\n"
    "  --przedzial A B   wezly na przedziale [A, B], A < B (domyslnie -50 50)\n"
    "  --n OD DO         liczby wezlow od OD do DO, 2 <= OD <= DO <= 200 (domyslnie 5 41)\n"
    "  --krok K          co ile wezlow, K >= 1 (domyslnie 2)\n"
    "  --help            ten opis\n";

// A finite double given whole, in the form the number files use.
bool parse_number(const char* text, double& v) {
  const char* end = text + std::strlen(text);
  const char* keep_end = nullptr;
  if (text == end || interp::scan::whole_number(text, end, keep_end) != nullptr || keep_end != end)
    return false;
  return interp::scan::convert<double>(text, end, v) == interp::scan::conversion::ok &&
         std::isfinite(v);
}

bool parse_int(const char* text, int& v) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || errno != 0 || value < -1000000 || value > 1000000)
    return false;
  v = static_cast<int>(value);
  return true;
}

int bad_usage(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  std::fprintf(stderr, "%s: --help opisuje opcje\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  interp::binary_output();
  bool dane = false;
  interp::zakres_badania z;
  const char* path = nullptr;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const int left = argc - i - 1;
    if (options && arg == "--help") {
      std::fputs(usage, stdout);
      return interp::flush_output(program) ? 0 : 1;
    }
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--dane") {
      dane = true;
    } else if (options && arg == "--przedzial") {
      if (left < 2 || !parse_number(argv[i + 1], z.a) || !parse_number(argv[i + 2], z.b))
        return bad_usage("--przedzial: oczekiwano dwoch liczb skonczonych, A B");
      if (!(z.a < z.b))
        return bad_usage("--przedzial: poczatek A musi byc mniejszy niz koniec B");
      i += 2;
    } else if (options && arg == "--n") {
      if (left < 2 || !parse_int(argv[i + 1], z.od) || !parse_int(argv[i + 2], z.do_))
        return bad_usage("--n: oczekiwano dwoch liczb calkowitych, OD DO");
      if (z.od < interp::najmniej_wezlow || z.od > z.do_ || z.do_ > interp::najwiecej_wezlow)
        return bad_usage("--n: oczekiwano 2 <= OD <= DO <= 200");
      i += 2;
    } else if (options && arg == "--krok") {
      if (left < 1 || !parse_int(argv[i + 1], z.krok) || z.krok < 1)
        return bad_usage("--krok: oczekiwano liczby calkowitej K >= 1");
      i += 1;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return bad_usage("nieznana opcja \"" + arg + "\"");
    } else if (path == nullptr) {
      path = argv[i];
    } else {
      return bad_usage("za duzo plikow: \"" + arg + "\"");
    }
  }
  if (path == nullptr)
    path = "ppodzialu.txt";

  std::vector<double> points;
  if (const auto r = interp::read_numbers(path, points); r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe(path, r));
  const interp::badanie b = interp::zbadaj(z, points);
  if (b.blad != interp::odmowa::brak)
    return interp::report(program, "--przedzial: " + interp::opis_odmowy(b));
  const std::string out = dane ? interp::tekst_danych(b) : interp::tabela_markdown(b);
  std::fputs(out.c_str(), stdout);
  return interp::flush_output(program) ? 0 : 1;
}
