// The generator: a node set of one family (equally spaced or Chebyshev), n
// nodes on [a, b], as node text, f's values from the module. Touches nothing;
// the caller commits the change.

import { zapytaj } from './liczenie.js';
import { planGeneratora, tekstGeneratora } from './wezly.js';
import { opiszZbior } from './zbior.js';

// The change that the generator's fields ask for, as texts ({ wezly } and,
// with `zPunktami`, { ppodzialu }), or { blad } with the reason in words, or
// null when the module gave no answer (the state was superseded). The node
// text made is described as the set it is, so that the fields show it the
// moment it becomes the state.
export async function wygenerowane(tekstN, rodzaj, tekstA, tekstB, zPunktami) {
  const plan = planGeneratora(tekstN, rodzaj, tekstA, tekstB, zPunktami);
  if (plan.blad)
    return plan;
  const n = plan.xs.length;
  const f = (await zapytaj('krzywa', '', plan.xs)).liczby?.subarray(n);
  if (!f)
    return null;
  const wezly = tekstGeneratora(plan.xs, f);
  opiszZbior(wezly, { n, rodzina: { rodzaj, a: String(Number(tekstA)), b: String(Number(tekstB)) } });
  return { wezly, ...(zPunktami ? { ppodzialu: plan.punkty } : {}) };
}
