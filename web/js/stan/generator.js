// The generator: a node set of one family (equally spaced or Chebyshev), n
// nodes on [a, b], as node text, f's values from the module. Touches nothing;
// the caller commits the change.

import { zapytaj } from './liczenie.js';
import { planGeneratora, tekstGeneratora } from './wezly.js';
import { opiszZbior } from './zbior.js';
import { powiedz, slowo } from '../slowa/slowa.js';

// The change that the generator's fields ask for, as texts ({ wezly } and,
// with `zPunktami`, { ppodzialu }), or { blad } with the reason in words, or
// null when the module gave no answer (the state was superseded). The node
// values are f's of the formula `funkcja` (none: the built-in f); where f is
// not finite at a node, no node is made and `blad` says where and why. The
// node text made is described as the set it is, so that the fields show it
// the moment it becomes the state.
export async function wygenerowane(tekstN, rodzaj, tekstA, tekstB, zPunktami, funkcja = undefined) {
  const plan = planGeneratora(tekstN, rodzaj, tekstA, tekstB, zPunktami);
  if (plan.blad)
    return { blad: powiedz(plan.blad) };
  const n = plan.xs.length;
  const { f, przyczyny } = await zapytaj('f', plan.xs, funkcja);
  if (!f)
    return null;
  const k = f.findIndex((v) => !Number.isFinite(v));
  if (k >= 0) {
    const [x, przyczyna] = await Promise.all([zapytaj('g', plan.xs.subarray(k, k + 1)),
                                              zapytaj('przyczynaF', przyczyny[k])]);
    const x0 = x?.tekst?.trim() ?? '?';
    return { blad: slowo('generator.fNieskonczona', { x: x0, przyczyna: przyczyna?.tekst ?? '' }) };
  }
  const wezly = tekstGeneratora(plan.xs, f);
  opiszZbior(wezly, { n, rodzina: { rodzaj, a: String(Number(tekstA)), b: String(Number(tekstB)) } });
  return { wezly, ...(zPunktami ? { ppodzialu: plan.punkty } : {}) };
}
