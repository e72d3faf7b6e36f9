/*
 * Pairs a formula's text with its parsed steps and sends each evaluation to the built-in routines
 * or the step evaluator. An empty step list selects the built-in, which is unambiguous because a
 * successful parse emits at least one step.
 */
#include "function/funkcja.h"

#include <cmath>

#include "function/builtin.h"

namespace interp {

namespace {

bool wbudowana(const funkcja_odniesienia& f) {
  return f.kroki.kroki.empty();
}

}  // namespace

const funkcja_odniesienia& funkcja_wbudowana() {
  static const funkcja_odniesienia f;
  return f;
}

wzor_result funkcja_ze_wzoru(std::string_view tekst, funkcja_odniesienia& out) {
  const char* first = tekst.data();
  interp::wzor kroki;
  const wzor_result r = parse_wzor(first, first + tekst.size(), kroki);
  if (r.ec != wzor_errc::ok)
    return r;
  out.wzor = std::string(tekst);
  // The comparison is by bytes, so the same formula with an added space is evaluated from its
  // steps.
  out.kroki = tekst == wzor_wbudowany ? interp::wzor{} : std::move(kroki);
  return r;
}

double f_double(const funkcja_odniesienia& f, double x) {
  return wbudowana(f) ? funkcja(x) : wartosc_wzoru(f.kroki, x);
}

double_double::dd f_dd(const funkcja_odniesienia& f, double x) {
  return wbudowana(f) ? funkcja_dd(x) : wartosc_wzoru_dd(f.kroki, x);
}

przyczyna_wzoru f_przyczyna(const funkcja_odniesienia& f, double x) {
  if (!wbudowana(f)) {
    przyczyna_wzoru p = przyczyna_wzoru::brak;
    // The value is discarded; the call is made for the cause it stores in p.
    wartosc_wzoru(f.kroki, x, &p);
    return p;
  }
  return std::isnan(x) ? przyczyna_wzoru::argument : przyczyna_wzoru::brak;
}

}  // namespace interp
