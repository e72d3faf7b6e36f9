// The node table the module keeps (api.h's interp_tablica_wezlow): the nodes as
// interp_table reads wezly.txt, and beside them what the exports compute from
// the nodes alone, the denominators of the direct form and the barycentric
// ones, each formed in node order, in the caller's parts
// (interp_tablica_przygotuj) or whole at the first call that needs them.
#pragma once

#include <cstddef>
#include <vector>

#include "direct/cause.h"
#include "exact/barycentric.h"
#include "interp.h"

struct interp_tablica_wezlow {
  std::vector<interp::wezel> wezly;
  // The direct form's denominators (mianowniki_lagrange), the first
  // `mianowniki_do` of them formed.
  std::vector<float> mianowniki;
  std::size_t mianowniki_do = 0;
  // The barycentric denominators, the first `dokladne_do` formed; they do not
  // exist (`dokladne_istnieja` false) once an abscissa is found not finite or
  // two equal.
  std::vector<interp::barycentric::scaled> dokladne;
  std::size_t dokladne_do = 0;
  bool dokladne_istnieja = true;
  // What the direct form's denominators went through (core/cause.h), for the
  // causes of values that are not finite: of the first `zdarzenia_do` nodes.
  interp::zdarzenia_mianownikow zdarzenia;
  std::size_t zdarzenia_do = 0;
};

namespace interp::web {

int ilosc(const interp_tablica_wezlow& t);

// Forms the denominators of up to `ile` more nodes; returns how many nodes
// still lack them.
std::size_t przygotuj_mianowniki(interp_tablica_wezlow& t, std::size_t ile);
std::size_t przygotuj_dokladne(interp_tablica_wezlow& t, std::size_t ile);
std::size_t przygotuj_zdarzenia(interp_tablica_wezlow& t, std::size_t ile);

// All the direct form's denominators, the rest formed now.
const float* mianowniki(interp_tablica_wezlow& t);

// The events of all the direct form's denominators, the rest formed now.
const interp::zdarzenia_mianownikow& zdarzenia(interp_tablica_wezlow& t);

// All the barycentric denominators, the rest formed now: empty when no
// polynomial passes through the nodes, as barycentric::denominators gives
// them.
const std::vector<barycentric::scaled>& dokladne(interp_tablica_wezlow& t);

}  // namespace interp::web
