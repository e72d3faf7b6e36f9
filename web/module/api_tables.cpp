// The node table the module keeps (api_tables.h) and its exports (api.h).
#include "api_tables.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "api_support.h"

using namespace interp;
using namespace interp::web;

namespace interp::web {

// Keeps a node table on the heap and forms three sets of data from its nodes, in node order and in
// parts of any size. The page gets a table from interp_tablica, may advance the work with
// interp_tablica_przygotuj, and ends with interp_tablica_zwolnij. Counters in the table mark where
// each kind stopped, so mianowniki, dokladne and zdarzenia finish only what is left.
int ilosc(const interp_tablica_wezlow& t) {
  return static_cast<int>(t.wezly.size());
}

namespace {

// Forms the next up to `ile` nodes' part of one kind, nodes [od, do_), by
// `formuj(od, do_)`, which tells whether the kind still exists; returns how
// many nodes lack it (none once it is found not to exist).
template <typename F>
std::size_t dalej(std::size_t& zrobione, std::size_t n, std::size_t ile, F formuj) {
  const std::size_t od = zrobione;
  // Taking the minimum with n - od, not adding ile first, keeps a huge ile from overflowing. With
  // n = 10, 4 done and ile = 3 this forms nodes [4, 7) and returns 3.
  const std::size_t do_ = od + std::min(ile, n - od);
  if (!formuj(od, do_))
    return 0;
  // Moves only after the part is formed; a kind found not to exist leaves the counter alone.
  zrobione = do_;
  return n - do_;
}

}  // namespace

std::size_t przygotuj_mianowniki(interp_tablica_wezlow& t, std::size_t ile) {
  // Gives the array its full length at the first call; later calls keep what is formed. Entries
  // from mianowniki_do on are still zeros, not denominators.
  t.mianowniki.resize(t.wezly.size());
  return dalej(t.mianowniki_do, t.wezly.size(), ile, [&](std::size_t od, std::size_t do_) {
    mianowniki_lagrange(t.wezly.data(), ilosc(t), static_cast<int>(od), static_cast<int>(do_),
                        t.mianowniki.data());
    return true;
  });
}

std::size_t przygotuj_dokladne(interp_tablica_wezlow& t, std::size_t ile) {
  const std::size_t n = t.wezly.size();
  // The abscissae are checked before any part is formed; once some nodes are done, the check is
  // not repeated.
  if (t.dokladne_do == 0 && t.dokladne_istnieja) {
    t.dokladne_istnieja = barycentric::abscissae_finite(t.wezly.data(), n);
    t.dokladne.resize(t.dokladne_istnieja ? n : 0);
  }
  if (!t.dokladne_istnieja)
    return 0;
  return dalej(t.dokladne_do, n, ile, [&](std::size_t od, std::size_t do_) {
    if (barycentric::denominators(t.wezly.data(), n, od, do_, t.dokladne.data()))
      return true;
    // The flag makes later calls return 0 at once, and the parts already formed are dropped, so
    // dokladne gives an empty vector and never a partial one.
    t.dokladne_istnieja = false;
    t.dokladne = {};
    return false;
  });
}

std::size_t przygotuj_zdarzenia(interp_tablica_wezlow& t, std::size_t ile) {
  return dalej(t.zdarzenia_do, t.wezly.size(), ile, [&](std::size_t od, std::size_t do_) {
    // Adds to the events already gathered, so a node must pass through here once; the counter in
    // dalej sees to that.
    dodaj_zdarzenia(t.wezly.data(), ilosc(t), static_cast<int>(od), static_cast<int>(do_),
                    t.zdarzenia);
    return true;
  });
}

const zdarzenia_mianownikow& zdarzenia(interp_tablica_wezlow& t) {
  przygotuj_zdarzenia(t, t.wezly.size());
  return t.zdarzenia;
}

const float* mianowniki(interp_tablica_wezlow& t) {
  przygotuj_mianowniki(t, t.wezly.size());
  return t.mianowniki.data();
}

const std::vector<barycentric::scaled>& dokladne(interp_tablica_wezlow& t) {
  przygotuj_dokladne(t, t.wezly.size());
  return t.dokladne;
}

}  // namespace interp::web

extern "C" {

INTERP_EXPORT(interp_tablica)
wynik* interp_tablica(const char* wezly_tekst, std::size_t wezly_bajty) {
  std::vector<wezel> wezly;
  if (wynik* blad = read_table_nodes(wezly_tekst, wezly_bajty, wezly))
    return blad;
  // Created only after the text has been read, so a faulty text leaves no table to release.
  auto* t = new interp_tablica_wezlow;
  t->wezly = std::move(wezly);
  return numbers_result({static_cast<double>(reinterpret_cast<std::uintptr_t>(t))});
}

INTERP_EXPORT(interp_tablica_zwolnij)
void interp_tablica_zwolnij(interp_tablica_wezlow* t) {
  delete t;
}

// Returns the nodes still to do, so the caller can repeat until 0: 10 nodes with ile = 4 give 6,
// 2, 0. For the barycentric kind 0 may also mean that it does not exist.
INTERP_EXPORT(interp_tablica_przygotuj)
std::uint32_t interp_tablica_przygotuj(interp_tablica_wezlow* t, std::uint32_t ktore,
                                       std::uint32_t ile) {
  const std::size_t zostalo = ktore == mianowniki_wprost     ? przygotuj_mianowniki(*t, ile)
                              : ktore == mianowniki_dokladne ? przygotuj_dokladne(*t, ile)
                                                             : przygotuj_zdarzenia(*t, ile);
  return static_cast<std::uint32_t>(zostalo);
}
}
