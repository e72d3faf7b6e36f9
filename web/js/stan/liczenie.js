// The page's side of its worker's computations: the page sends states and
// calls, and gets back results, progress and coarse pictures. The newest
// state wins: the worker drops an older one between its parts, and a worker
// that stops answering is replaced (robotnicy.js), so the page never waits
// on a computation that no longer matters. Touches only its own state below
// and the workers through robotnicy.js; what comes back goes to the page's
// callbacks (`na`).

import { chcePomocnikow, potwierdz, przygotujRobotnikow, uruchomRobotnika, wyslij, wyslijPilnie } from './robotnicy.js';

// A computation shows its progress once it has run this long.
const PROG_POSTEPU = 200;  // ms

const liczenie = {
  nr: 0,           // the number of the last message sent
  postep: null,    // what the worker last said of the state's progress
  zegarPostepu: 0, // the timeout that shows the progress at PROG_POSTEPU
  pokazanyPostep: false,
  policz: null,    // the newest state sent, until its result: { nr, stan, opcje, od, obraz }
  // A state of a drag held back while the one before it has shown no picture
  // yet: sent at once, each would stop the one before, and none would show.
  wstrzymany: null,  // { stan, opcje }
  zapytania: new Map(),  // calls awaiting their answer: nr -> { wiadomosc, gotowe }
  // What the page does with what comes back.
  na: {
    wynik() {}, wartosc() {}, szkic() {}, postep() {}, argument() {}, odnowiony() {}, niepowodzenie() {}, forma() {},
  },
  ostatniWynik: 0,  // the number of the last result shown, which another form follows
};

// What an ended worker had not finished, the fresh one does: the calls the
// page waits on, the state, then the calls that may wait, still unhurried,
// behind the state's first part. A long one of those (an argument's at
// thousands of nodes) sent as urgent, or before the state, would hold up
// the state that ended the worker, and end the fresh one in turn, again and
// again. A call no longer wanted (an argument's, for texts since replaced)
// is answered null.
function poStarcie() {
  const l = liczenie;
  const [pilne, reszta] = [[], []];
  for (const [nr, z] of l.zapytania) {
    if (!z.potrzebne()) {
      l.zapytania.delete(nr);
      z.gotowe(null);
    } else {
      (z.pilne ? pilne : reszta).push(z.wiadomosc);
    }
  }
  pilne.forEach(wyslijPilnie);
  if (l.policz)
    wyslijPilnie({ typ: 'policz', nr: l.policz.nr, stan: l.policz.stan, opcje: l.policz.opcje });
  reszta.forEach(wyslij);
}

// The progress of the state being computed is shown once it has run for
// PROG_POSTEPU: one timeout armed when it starts (or the worker takes it
// up), and none once it ends.
function zacznijPostep() {
  const l = liczenie;
  clearTimeout(l.zegarPostepu);
  l.postep = null;
  pokazPostep(false);
  l.zegarPostepu = setTimeout(() => pokazPostep(true), PROG_POSTEPU - (performance.now() - l.policz.od));
}

function koniecPostepu() {
  clearTimeout(liczenie.zegarPostepu);
  pokazPostep(false);
}

function pokazPostep(widoczny) {
  const l = liczenie;
  if (widoczny || l.pokazanyPostep)
    l.na.postep(widoczny ? l.postep ?? {} : null);
  l.pokazanyPostep = widoczny;
}

function odebrano(w) {
  const l = liczenie;
  const biezacy = l.policz !== null && w.nr === l.policz.nr;
  switch (w.typ) {
    case 'niepowodzenie':
      l.na.niepowodzenie(w.tekst);
      break;
    case 'blad':
      console.error('robotnik: ' + w.tekst);
      odpuscWstrzymany();
      break;
    case 'odnowiony':
      odpuscWstrzymany();
      l.na.odnowiony();
      break;
    case 'przyjete':
      potwierdz(w.nr);
      if (biezacy) {
        l.policz.od = performance.now();
        zacznijPostep();
      }
      break;
    case 'odpowiedz': {
      potwierdz(w.nr);
      const z = l.zapytania.get(w.nr);
      l.zapytania.delete(w.nr);
      z?.gotowe(w.wynik);
      break;
    }
    case 'wartosc':
      // A state's value comes long before what stands beside it, which the
      // result brings: nothing stands there meanwhile.
      if (biezacy)
        l.na.wartosc(w.wartosc, l.policz.stan, null);
      break;
    case 'postep':
      if (biezacy) {
        l.postep = w;
        if (l.pokazanyPostep)
          pokazPostep(true);
      }
      break;
    case 'szkic':
    case 'wynik':
      odebranoObraz(w, biezacy);
      break;
    case 'forma':
      // Another form follows its state's result, unless a newer one came.
      if (w.nr === l.ostatniWynik && l.policz === null)
        l.na.forma(w.forma);
      break;
  }
}

// A picture of a state, coarse or its result: the helpers are wanted from
// then on (a coarse picture means a costly state; the first result, that
// the page's start is over).
function odebranoObraz(w, biezacy) {
  const l = liczenie;
  chcePomocnikow();
  if (!biezacy)
    return;
  if (w.typ === 'szkic') {
    l.na.szkic(w.dane, l.policz.stan);
    l.policz.obraz = true;
  } else {
    const { stan, opcje } = l.policz;
    l.policz = null;
    l.ostatniWynik = w.nr;
    koniecPostepu();
    l.na.wynik(w.wynik, stan, opcje);
  }
  wyslijWstrzymany();
}

// Computes the state (a copy is kept): the worker drops whatever it was
// computing before. A state of a drag (`opcje.ruch`) waits instead while the
// drag's state before it has shown nothing yet; a newer one replaces it.
export function liczWTle(stan, opcje) {
  const p = liczenie.policz;
  liczenie.wstrzymany = { stan: { ...stan }, opcje };
  if (!(opcje.ruch && p?.opcje.ruch && !p.obraz))
    wyslijWstrzymany();
}

// The state sent will bring no picture (its computation failed, or the
// module was started afresh): a drag's state held back for it goes now.
function odpuscWstrzymany() {
  if (liczenie.policz !== null)
    liczenie.policz.obraz = true;
  wyslijWstrzymany();
}

export function wyslijWstrzymany() {
  const l = liczenie;
  if (l.wstrzymany === null)
    return;
  const { stan, opcje } = l.wstrzymany;
  l.wstrzymany = null;
  const nr = ++l.nr;
  l.policz = { nr, stan, opcje, od: performance.now(), obraz: false };
  zacznijPostep();
  wyslijPilnie({ typ: 'policz', nr, stan, opcje });
}

// One call of the module's boundary (modul.js), by name: a promise of its
// result. The page waits on it: a worker that leaves it unanswered is
// replaced.
export function zapytaj(nazwa, ...argumenty) {
  return zapytanie(true, nazwa, argumenty);
}

// What the page shows of the argument alone, for the state's node text and
// argument: first interp_eval's result line (one evaluation), handed to
// `na.wartosc`, then, a moment later, what stands beside it and the
// picture's mark (jedenPunkt.js's liczArgument), handed to `na.argument`: an
// argument changed while the texts stay needs no more. Each waits for the
// part of the table being computed to end, and never stops that
// computation; `potrzebne()` tells whether they are still wanted.
export function liczArgumentWTle({ wezly, x, funkcja }, potrzebne) {
  zapytanie(false, 'wartosc', [wezly, x], potrzebne)
    .then((wartosc) => wartosc && liczenie.na.wartosc(wartosc, { wezly, x }));
  zapytanie(false, 'argument', [wezly, x, funkcja], potrzebne)
    .then((odpowiedz) => odpowiedz && liczenie.na.argument(odpowiedz, { wezly, x }));
}

// The same for a call the page can do without for a while (a read-out): it
// waits for a part of a long computation to end rather than stop it.
export function zapytajBezPospiechu(nazwa, ...argumenty) {
  return zapytanie(false, nazwa, argumenty);
}

function zapytanie(pilne, nazwa, argumenty, potrzebne = () => true) {
  const nr = ++liczenie.nr;
  const wiadomosc = { typ: 'zapytanie', nr, nazwa, argumenty };
  return new Promise((gotowe) => {
    liczenie.zapytania.set(nr, { wiadomosc, gotowe, potrzebne, pilne });
    if (pilne)
      wyslijPilnie(wiadomosc);
    else
      wyslij(wiadomosc);
  });
}

// Whether a state is being computed, and for how long.
export function liczySie() {
  const p = liczenie.policz;
  return p === null ? (liczenie.wstrzymany === null ? null : 0) : performance.now() - p.od;
}

// Stops the computation of the newest state: its worker is ended and a fresh
// one takes the calls still waiting.
export function zatrzymajLiczenie() {
  liczenie.policz = null;
  koniecPostepu();
  liczenie.wstrzymany = null;
  uruchomRobotnika();
}

// The worker's script and the module as the page holds it, gzipped in
// base64, and what the page does with what comes back.
export function przygotujLiczenie(zrodlo, spakowany, na) {
  liczenie.na = na;
  przygotujRobotnikow(zrodlo, spakowany, odebrano, poStarcie);
}
