// The study's results as interp_accuracy prints them: the refusal, the plain
// columns and the Markdown table, every number in %.3g.
#include "study/accuracy_study.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace interp {

namespace {

// Three significant digits with trailing zeros dropped, in exponent form for very small or large
// values: 0.5 gives "0.5", 1234.0 gives "1.23e+03".
std::string g3(double v) {
  // NaN is handled first because printf may write it with a sign, as "-nan", depending on the
  // platform.
  if (std::isnan(v))
    return "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", v);
  return text;
}

// The interpolation error as shown: its value, or "<" and a bound on it.
std::string interpolation(const wiersz_badania& e) {
  const double bound = ograniczenie_interpolacji(e);
  // A NaN bound means there is none to show, so the measured value is printed; any other bound
  // replaces that value.
  if (std::isnan(bound))
    return g3(e.interpolacja);
  char text[32];
  std::snprintf(text, sizeof text, "<%.0e", bound);
  return text;
}

// Any family other than czebyszew gets the second name, so a new enumerator needs its own branch
// here.
const char* nazwa(rodzina r) {
  return r == rodzina::czebyszew ? "Czebyszewa" : "rownoodlegle";
}

}  // namespace

std::string opis_odmowy(const badanie& b) {
  // The last message is the fallback for every value not tested above it, so call this only for a
  // study that was refused.
  const char* why = b.blad == odmowa::poza_float ? "wezly nie mieszcza sie w zakresie liczb float"
                    : b.blad == odmowa::zlewaja_sie ? "wezly zlewaja sie w pojedynczej precyzji"
                    : b.blad == odmowa::f_nie_liczba
                        ? "f nie jest liczba skonczona w jednym z wezlow"
                        : "wartosc f w jednym z wezlow nie miesci sie w zakresie liczb float";
  return std::string(why) + " (n = " + std::to_string(b.blad_n) + ", " + nazwa(b.blad_rodzina) +
         ")";
}

std::string tekst_danych(const badanie& b) {
  const bool druga = b.druga_forma != forma::brak;
  const std::string name = nazwa_formy(b.druga_forma);
  std::string out;
  for (const rodzina r : {rodzina::rownoodlegle, rodzina::czebyszew}) {
    // Each row already ends its line, so "\n\n" leaves two blank lines between the two blocks.
    out += std::string(r == rodzina::czebyszew ? "\n\n" : "") + "# wezly " + nazwa(r) +
           ": n interpolacja dane zaokraglenia calkowity lebesgue nie_liczby";
    // These two headings and the two values appended to each row depend on the same flag and must
    // keep the same order, or the columns shift.
    if (druga)
      out.append(" zaokraglenia_").append(name).append(" nie_liczby_").append(name);
    out += "\n";
    for (const auto& e : r == rodzina::czebyszew ? b.czebyszew : b.rownoodlegle) {
      out += std::to_string(e.n) + " " + interpolation(e) + " " + g3(e.dane) + " " +
             g3(e.zaokraglenia) + " " + g3(e.calkowity) + " " + g3(e.lebesgue) + " " +
             std::to_string(e.nieliczby);
      if (druga)
        out.append(" ")
            .append(g3(e.zaokraglenia_formy))
            .append(" ")
            .append(std::to_string(e.nieliczby_formy));
      out += "\n";
    }
  }
  return out;
}

std::string tabela_markdown(const badanie& b) {
  const bool druga = b.druga_forma != forma::brak;
  const std::string name = nazwa_formy(b.druga_forma);
  std::string out =
      "| wezly | n | blad interpolacji | blad danych | blad zaokraglen | blad calkowity | stala "
      "Lebesgue'a | wiersze nan |";
  // The fixed header already ends in "|", so each added cell supplies only its text and its
  // closing bar.
  if (druga)
    out.append(" blad zaokraglen ")
        .append(name)
        .append(" | wiersze nan ")
        .append(name)
        .append(" |");
  // One group of dashes per heading: eight fixed columns, ten with the second form.
  out += "\n|---|---|---|---|---|---|---|---|";
  out += druga ? "---|---|\n" : "\n";
  for (const rodzina r : {rodzina::rownoodlegle, rodzina::czebyszew})
    for (const auto& e : r == rodzina::czebyszew ? b.czebyszew : b.rownoodlegle) {
      out += std::string("| ") + nazwa(r) + " | " + std::to_string(e.n) + " | " + interpolation(e) +
             " | " + g3(e.dane) + " | " + g3(e.zaokraglenia) + " | " + g3(e.calkowity) + " | " +
             g3(e.lebesgue) + " | " + std::to_string(e.nieliczby) + " |";
      if (druga)
        out.append(" ")
            .append(g3(e.zaokraglenia_formy))
            .append(" | ")
            .append(std::to_string(e.nieliczby_formy))
            .append(" |");
      out += "\n";
    }
  return out;
}

}  // namespace interp
