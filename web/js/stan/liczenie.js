// The page's side of its worker (robotnik.js), where the module runs: the
// page sends states and calls, and gets back results, progress and coarse
// pictures. The newest state wins: the worker drops an older one between its
// parts, and a worker that leaves a message unanswered for longer than
// CIERPLIWOSC (deep in one long part) is ended and a fresh one started (one
// timeout, armed while a message waits), so
// the page never waits on a computation that no longer matters. Touches only
// its own state below and the workers; what comes back goes to the page's
// callbacks (`na`).

const CIERPLIWOSC = 500;  // ms
// A computation shows its progress once it has run this long.
const PROG_POSTEPU = 200;  // ms

// The most workers that share a computation: past 4, on the machines the
// page is used on, each one's instance (up to 256 MiB) costs more than its
// share of the cores brings.
const NAJWIECEJ_RDZENI = 4;
// A text at least this long is sent to the worker once, and then named.
const DLUGI_TEKST = 4096;

const liczenie = {
  zrodlo: '',      // the worker's script, as a blob: address
  // The module: gzipped in base64 as the page holds it, which the first
  // worker decodes, inflates and compiles, and then the compiled module it
  // sends back, handed to every worker started after it.
  spakowany: '',
  modul: null,
  robotnik: null,
  // The helpers, which compute slices of the curve for the worker; started
  // with the first result, or the first state costly enough for a coarse
  // picture, so that they never slow the page's start.
  pomocnicy: [],
  rdzenie: Math.min(NAJWIECEJ_RDZENI, globalThis.navigator?.hardwareConcurrency || 1),
  zPomocnikami: false,
  // The texts the worker keeps, by name (the state's field): the same text
  // is not sent again.
  uRobotnika: {},
  gotowy: false,   // the current worker has its module running
  nr: 0,           // the number of the last message sent
  pilny: 0,        // the number of the last one the page waits on
  potwierdzone: 0, // every message up to this one has been taken up
  dlug: 0,         // since when a message has waited to be taken up, or 0
  straz: 0,        // the timeout that ends a worker past CIERPLIWOSC
  postep: null,    // what the worker last said of the state's progress
  zegarPostepu: 0, // the timeout that shows the progress at PROG_POSTEPU
  pokazanyPostep: false,
  policz: null,    // the newest state sent, until its result: { nr, stan, opcje, od, obraz }
  // A state of a drag held back while the one before it has shown no picture
  // yet: sent at once, each would stop the one before, and none would show.
  wstrzymany: null,  // { stan, opcje }
  zapytania: new Map(),  // calls awaiting their answer: nr -> { wiadomosc, gotowe }
  // What the page does with what comes back.
  na: { wynik() {}, wartosc() {}, szkic() {}, postep() {}, argument() {}, odnowiony() {}, niepowodzenie() {} },
};

// A worker of the page's script; a fault in its own code is the page's to
// report.
function nowyRobotnik(start) {
  const robotnik = new Worker(liczenie.zrodlo);
  robotnik.onerror = (blad) => console.error('robotnik: ' + blad.message);
  robotnik.postMessage(start, start.port ? [start.port] : []);
  return robotnik;
}

// The helpers, once they are wanted, each tied to the worker by a channel
// of its own.
function uruchomPomocnikow() {
  const l = liczenie;
  if (!l.zPomocnikami || l.modul === null || l.pomocnicy.length > 0 || l.rdzenie < 2)
    return;
  const porty = [];
  for (let k = 1; k < l.rdzenie; ++k) {
    const kanal = new MessageChannel();
    l.pomocnicy.push(nowyRobotnik({ typ: 'pomocnik', modul: l.modul, port: kanal.port2 }));
    porty.push(kanal.port1);
  }
  l.robotnik.postMessage({ typ: 'pomocnicy', porty }, porty);
}

function uruchomRobotnika() {
  const l = liczenie;
  l.robotnik?.terminate();
  for (const pomocnik of l.pomocnicy)
    pomocnik.terminate();
  l.pomocnicy = [];
  l.uRobotnika = {};
  l.robotnik = nowyRobotnik(l.modul === null ? { typ: 'start', spakowany: l.spakowany }
                                              : { typ: 'start', modul: l.modul });
  l.gotowy = false;
  l.robotnik.onmessage = ({ data }) => odebrano(data);
  uruchomPomocnikow();
  ustawDlug(0);
  // What the ended worker had not finished, the fresh one does: the calls
  // the page waits on, the state, then the calls that may wait, still
  // unhurried, behind the state's first part. A long one of those (an
  // argument's at thousands of nodes) sent as urgent, or before the state,
  // would hold up the state that ended the worker, and end the fresh one in
  // turn, again and again. A call no longer wanted (an argument's, for
  // texts since replaced) is answered null.
  const [pilne, reszta] = [[], []];
  for (const [nr, z] of l.zapytania) {
    if (!z.potrzebne()) {
      l.zapytania.delete(nr);
      z.gotowe(null);
    } else {
      (z.pilne ? pilne : reszta).push(z.wiadomosc);
    }
  }
  pilne.forEach(wyslijRobotnikowi);
  if (l.policz)
    wyslijRobotnikowi({ typ: 'policz', nr: l.policz.nr, stan: l.policz.stan, opcje: l.policz.opcje });
  reszta.forEach(doRobotnika);
}

// A text as the worker gets it: named, when it keeps that text already.
function wTekscie(v) {
  if (typeof v !== 'string' || v.length < DLUGI_TEKST)
    return v;
  const nazwa = Object.keys(liczenie.uRobotnika).find((k) => liczenie.uRobotnika[k] === v);
  return nazwa === undefined ? v : { tekstRobotnika: nazwa };
}

// The message as sent: a state's long texts that the worker lacks go
// beside it to be kept, and every long text it has is named.
function doRobotnika(wiadomosc) {
  const l = liczenie;
  const w = { ...wiadomosc };
  if (w.stan) {
    for (const [pole, tekst] of Object.entries(w.stan)) {
      if (typeof tekst === 'string' && tekst.length >= DLUGI_TEKST && l.uRobotnika[pole] !== tekst) {
        (w.teksty ??= {})[pole] = tekst;
        l.uRobotnika[pole] = tekst;
      }
    }
    w.stan = Object.fromEntries(Object.entries(w.stan).map(([pole, v]) => [pole, wTekscie(v)]));
  }
  w.argumenty &&= w.argumenty.map(wTekscie);
  l.robotnik.postMessage(w);
}

function wyslijRobotnikowi(wiadomosc) {
  doRobotnika(wiadomosc);
  liczenie.pilny = Math.max(liczenie.pilny, wiadomosc.nr);
  if (!liczenie.dlug)
    ustawDlug(performance.now());
}

function potwierdz(nr) {
  const l = liczenie;
  l.potwierdzone = Math.max(l.potwierdzone, nr);
  ustawDlug(l.potwierdzone >= l.pilny ? 0 : performance.now());
}

// Since when a message the page waits on has waited (0: none waits): one
// timeout ends the worker once that passes CIERPLIWOSC, counted from when its
// module runs.
function ustawDlug(od) {
  const l = liczenie;
  l.dlug = od;
  clearTimeout(l.straz);
  if (l.gotowy && l.dlug)
    l.straz = setTimeout(sprawdzDlug, CIERPLIWOSC + 1 - (performance.now() - l.dlug));
}

function sprawdzDlug() {
  const l = liczenie;
  if (l.gotowy && l.dlug && performance.now() - l.dlug > CIERPLIWOSC)
    uruchomRobotnika();
  else
    ustawDlug(l.dlug);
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
    case 'gotowy':
      l.modul ??= w.modul ?? null;
      l.gotowy = true;
      ustawDlug(l.dlug && performance.now());
      performance.mark('interp-modul');
      uruchomPomocnikow();
      break;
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
      // A coarse picture first means a costly state: the helpers are wanted
      // for the rest of it.
      l.zPomocnikami = true;
      uruchomPomocnikow();
      if (biezacy) {
        l.na.szkic(w.dane, l.policz.stan);
        l.policz.obraz = true;
        wyslijWstrzymany();
      }
      break;
    case 'wynik':
      l.zPomocnikami = true;
      uruchomPomocnikow();
      if (biezacy) {
        const { stan, opcje } = l.policz;
        l.policz = null;
        koniecPostepu();
        l.na.wynik(w.wynik, stan, opcje);
        wyslijWstrzymany();
      }
      break;
  }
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
  wyslijRobotnikowi({ typ: 'policz', nr, stan, opcje });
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
// picture's mark (dane.js's liczArgument), handed to `na.argument`: an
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
      wyslijRobotnikowi(wiadomosc);
    else
      doRobotnika(wiadomosc);
  });
}

// Whether a worker has been started (the module is compiled).
export function maRobotnika() {
  return liczenie.robotnik !== null;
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

// How many workers share a computation from now on (at least 1), for
// scripts that compare the results of several with those of one; the
// workers start afresh. Returns the count.
export function ustawRdzenie(ile) {
  if (ile !== undefined) {
    liczenie.rdzenie = Math.max(1, Math.floor(ile));
    liczenie.zPomocnikami = true;
    if (liczenie.robotnik !== null && liczenie.pomocnicy.length !== liczenie.rdzenie - 1)
      uruchomRobotnika();
  }
  return liczenie.rdzenie;
}

// The worker's script and the module as the page holds it, gzipped in
// base64: the worker starts at once and readies the module (decoded,
// inflated, compiled) while this thread lays out the page.
export function przygotujLiczenie(zrodlo, spakowany, na) {
  liczenie.zrodlo = URL.createObjectURL(new Blob([zrodlo], { type: 'text/javascript' }));
  liczenie.spakowany = spakowany;
  liczenie.na = na;
  uruchomRobotnika();
}
