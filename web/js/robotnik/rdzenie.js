// The cores in the worker: the coordinating worker splits a part of the
// curve among itself and its helper workers (a slice each, podzial.js), and
// a helper computes the slices sent to it. Each slice is answered under its
// own number, so an answer is taken only for the slice it was asked for: a
// slice of an older state, still being computed when a newer state came, is
// answered to a computation that has ended and drops it. Touches only the
// helpers' ports and the module it is given.

import { granice, scal } from './podzial.js';

// Below about this many pair-updates (a millisecond of the module's work) a
// part is computed here whole: sending its slices out and back costs more
// than they save.
const PRACA_ROWNOLEGLA = 2e6;

const pomocnicy = [];  // { port, wezly: the node text it was last sent }
const czekajace = new Map();  // slice number -> the promise's resolve
let ostatniNumer = 0;

// How many workers share a part: the helpers and this one.
export function ileRdzeni() {
  return pomocnicy.length + 1;
}

// The helpers' ports, from the page.
export function przyjmijPomocnikow(porty) {
  for (const port of porty) {
    port.onmessage = ({ data: { id, wynik } }) => {
      const gotowe = czekajace.get(id);
      czekajace.delete(id);
      gotowe?.(wynik);
    };
    pomocnicy.push({ port, wezly: null });
  }
}

// Krzywa at xs, by a helper, with f of the formula `funkcja` (a short text,
// sent each time). The node text goes only when it differs from the one the
// helper has.
function zlec(pomocnik, wezly, xs, funkcja) {
  const id = ++ostatniNumer;
  const wiadomosc = { id, xs: xs.slice(), funkcja };
  if (pomocnik.wezly !== wezly) {
    wiadomosc.wezly = wezly;
    pomocnik.wezly = wezly;
  }
  return new Promise((gotowe) => {
    czekajace.set(id, gotowe);
    pomocnik.port.postMessage(wiadomosc, [wiadomosc.xs.buffer]);
  });
}

// Slices a part is cut into for each worker. The cost of a point varies
// with where it stands (a numerator's products that underflow to
// subnormals cost many times the others), so equal slices leave workers
// waiting on the slowest: each worker takes the next slice as it finishes
// one.
const PLASTRY_NA_RDZEN = 4;

// Resolves once the messages already waiting (a newer state, the helpers'
// answers) have been handled: they come first on the same queue.
export function ustap() {
  return new Promise((gotowe) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = gotowe;
    kanal.port2.postMessage(0);
  });
}

// The module's krzywa for the node text at xs (about `praca` pair-updates)
// with f of the formula `funkcja`, the same bits as m.krzywa(wezly, xs,
// funkcja): with helpers and work enough, the
// points are cut into slices that this worker and each helper take in turn,
// while `potrzebna()` (else the answer, no longer wanted, is incomplete).
export async function krzywaWszedzie(m, wezly, xs, praca, potrzebna = () => true, funkcja = undefined) {
  const ile = Math.min(pomocnicy.length + 1, xs.length);
  if (ile < 2 || praca < PRACA_ROWNOLEGLA)
    return m.krzywa(wezly, xs, funkcja);
  const g = granice(xs.length, Math.min(xs.length, PLASTRY_NA_RDZEN * ile));
  const plaster = (j) => xs.subarray(g[j], g[j + 1]);
  const odpowiedzi = [];
  // The first slice is this worker's own, the rest go to whoever is free.
  let nastepny = 1;
  const nastepnyPlaster = () => (nastepny < g.length - 1 && potrzebna() ? nastepny++ : -1);
  // Two slices out with each helper, so that it starts the second while
  // this worker, computing a slice of its own, has not yet seen the first
  // come back.
  const obce = pomocnicy.slice(0, ile - 1).flatMap((p) => [p, p]).map(async (p) => {
    for (let j = nastepnyPlaster(); j >= 0; j = nastepnyPlaster())
      odpowiedzi[j] = await zlec(p, wezly, plaster(j), funkcja);
  });
  for (let j = 0; j >= 0; j = nastepnyPlaster()) {
    odpowiedzi[j] = m.krzywa(wezly, plaster(j), funkcja);
    await ustap();
  }
  await Promise.all(obce);
  if (!potrzebna())
    return { niepotrzebna: true };
  // A helper that could not answer (its module out of memory and starting
  // afresh): its slice is computed here. Where this worker's own has no
  // numbers, the text is at fault, and its message stands for the whole.
  return scal(odpowiedzi.map((o, j) => (o.liczby || !odpowiedzi[0].liczby ? o : m.krzywa(wezly, plaster(j), funkcja))));
}

// A helper: answers each slice on `port` with krzywa for the node text last
// sent, once its module (a promise) runs.
export function pomagaj(modul, port) {
  let wezly = '';
  port.onmessage = async ({ data }) => {
    wezly = data.wezly ?? wezly;
    const tekst = wezly;
    const m = await modul;
    const wynik = m.krzywa(tekst, data.xs, data.funkcja);
    port.postMessage({ id: data.id, wynik }, wynik.liczby ? [wynik.liczby.buffer] : []);
  };
}
