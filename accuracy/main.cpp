// interp_accuracy: how far interp_table's interpolated values stand from the
// reference function f, the built-in 2 exp(-p*p/489) - 1 or any formula of
// x, split into its three sources, for equally spaced and Chebyshev nodes on
// an interval (the study itself: core/study/accuracy_study.h, which the
// page's module shares), with another form's rounding error beside; or
// interp_table's table with another f, or another form's L.
//
//   interp_accuracy [--dane] [--funkcja WZOR] [--forma F] [--przedzial A B] [--n OD DO]
//   [--krok K] [ppodzialu.txt]
//   interp_accuracy --tabela [--funkcja WZOR] [--forma F]
//
// prints a Markdown table, or with --dane plain columns for plotting.
// Without options: the built-in f on [-50, 50], 5 to 41 nodes in steps of 2.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/forma.h"
#include "function/funkcja.h"
#include "interp.h"
#include "programs/console.h"
#include "programs/table.h"
#include "read/scan.h"
#include "study/accuracy_study.h"

namespace {

constexpr const char* program = "interp_accuracy";

constexpr const char* usage =
    "Uzycie: interp_accuracy [--dane] [--funkcja WZOR] [--forma F] [--przedzial A B]\n"
    "                        [--n OD DO] [--krok K] [PLIK]\n"
    "        interp_accuracy --tabela [--funkcja WZOR] [--forma F]\n"
    "Najwiekszy blad interpolacji, danych, zaokraglen i calkowity oraz stala Lebesgue'a\n"
    "dla wezlow rownoodleglych i wezlow Czebyszewa funkcji f (domyslnie\n"
    "f(p) = 2 exp(-p*p/489) - 1), w punktach z pliku PLIK (domyslnie ppodzialu.txt).\n"
    "\n"
    "  --dane            kolumny do wykresu zamiast tabeli Markdown\n"
    "  --funkcja WZOR    inna funkcja f zmiennej x, np. '1/(1+25*x^2)'\n"
    "  --forma F         druga postac wielomianu: barycentryczna (barycentryczna drugiego\n"
    "                    rodzaju, float), newton (Newtona, float) lub double (bezposrednia\n"
    "                    w double); dwie kolumny wiecej: jej blad zaokraglen |L - P| i jej\n"
    "                    wiersze nan; z --tabela jej L w drugiej kolumnie\n"
    "  --przedzial A B   wezly na przedziale [A, B], A < B (domyslnie -50 50)\n"
    "  --n OD DO         liczby wezlow od OD do DO, 2 <= OD <= DO <= 200 (domyslnie 5 41)\n"
    "  --krok K          co ile wezlow, K >= 1 (domyslnie 2)\n"
    "  --tabela          tabela interp_table z wezly.txt i ppodzialu.txt w biezacym\n"
    "                    katalogu, z wartosciami f w trzeciej kolumnie\n"
    "  --help            ten opis\n"
    "\n"
    "WZOR: liczby jak w plikach, x, pi, e, + - * / ^ (^ przed minusem jednoargumentowym:\n"
    "-x^2 to -(x^2)), nawiasy i funkcje exp log sqrt sin cos tan atan sinh cosh tanh abs,\n"
    "np. sin(pi*x). Najwyzej 500 znakow i 32 poziomy zagniezdzenia.\n";

struct options {
  bool dane = false, tabela = false, study_options = false;
  interp::zakres_badania z;
  interp::funkcja_odniesienia f = interp::funkcja_wbudowana();
  const char* path = nullptr;
};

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

// The formula's fault, or "" when it reads.
std::string parse_function(const char* text, interp::funkcja_odniesienia& f) {
  const interp::wzor_result r = interp::funkcja_ze_wzoru(text, f);
  if (r.ec == interp::wzor_errc::ok)
    return "";
  return "--funkcja: kolumna " + std::to_string(interp::kolumna_wzoru(text, r)) + ": " +
         interp::komunikat_wzoru(r.ec);
}

// One option with what it takes, at argv[i]: "" once it is read (i moved
// past its values), else what is wrong with it.
std::string parse_option(int argc, char** argv, int& i, options& o) {
  const std::string arg = argv[i];
  const int left = argc - i - 1;
  if (arg == "--dane") {
    o.dane = o.study_options = true;
  } else if (arg == "--tabela") {
    o.tabela = true;
  } else if (arg == "--funkcja") {
    if (left < 1)
      return "--funkcja: oczekiwano wzoru";
    return parse_function(argv[++i], o.f);
  } else if (arg == "--forma") {
    if (left < 1 || !interp::forma_z_nazwy(argv[i + 1], o.z.druga_forma))
      return "--forma: oczekiwano barycentryczna, newton lub double";
    i += 1;
  } else if (arg == "--przedzial") {
    if (left < 2 || !parse_number(argv[i + 1], o.z.a) || !parse_number(argv[i + 2], o.z.b))
      return "--przedzial: oczekiwano dwoch liczb skonczonych, A B";
    if (!(o.z.a < o.z.b))
      return "--przedzial: poczatek A musi byc mniejszy niz koniec B";
    i += 2;
    o.study_options = true;
  } else if (arg == "--n") {
    if (left < 2 || !parse_int(argv[i + 1], o.z.od) || !parse_int(argv[i + 2], o.z.do_))
      return "--n: oczekiwano dwoch liczb calkowitych, OD DO";
    if (o.z.od < interp::najmniej_wezlow || o.z.od > o.z.do_ || o.z.do_ > interp::najwiecej_wezlow)
      return "--n: oczekiwano 2 <= OD <= DO <= 200";
    i += 2;
    o.study_options = true;
  } else if (arg == "--krok") {
    if (left < 1 || !parse_int(argv[i + 1], o.z.krok) || o.z.krok < 1)
      return "--krok: oczekiwano liczby calkowitej K >= 1";
    i += 1;
    o.study_options = true;
  } else {
    return "nieznana opcja \"" + arg + "\"";
  }
  return "";
}

int bad_usage(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  std::fprintf(stderr, "%s: --help opisuje opcje\n", program);
  return 2;
}

int print_study(const options& o) {
  const char* path = o.path == nullptr ? "ppodzialu.txt" : o.path;
  std::vector<double> points;
  if (const auto r = interp::read_numbers(path, points); r.ec != interp::read_errc::ok)
    return interp::report(program, interp::describe(path, r));
  const interp::badanie b = interp::zbadaj(o.z, points, o.f);
  if (b.blad != interp::odmowa::brak) {
    const bool of_f =
        b.blad == interp::odmowa::f_nie_liczba || b.blad == interp::odmowa::f_poza_float;
    return interp::report(program,
                          (of_f ? "--funkcja: " : "--przedzial: ") + interp::opis_odmowy(b));
  }
  const std::string out = o.dane ? interp::tekst_danych(b) : interp::tabela_markdown(b);
  std::fputs(out.c_str(), stdout);
  return interp::flush_output(program) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  interp::binary_output();
  options o;
  bool option_args = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (option_args && arg == "--help") {
      std::fputs(usage, stdout);
      return interp::flush_output(program) ? 0 : 1;
    }
    if (option_args && arg == "--") {
      option_args = false;
    } else if (option_args && arg.size() > 1 && arg[0] == '-') {
      if (const std::string fault = parse_option(argc, argv, i, o); !fault.empty())
        return bad_usage(fault);
    } else if (o.path == nullptr) {
      o.path = argv[i];
    } else {
      return bad_usage("za duzo plikow: \"" + arg + "\"");
    }
  }
  if (o.tabela && (o.study_options || o.path != nullptr))
    return bad_usage("--tabela: czyta wezly.txt i ppodzialu.txt, bierze tylko --funkcja i --forma");
  return o.tabela ? interp::wypisz_tabele(program, o.f, o.z.druga_forma) : print_study(o);
}
