// The page's workers: the one that holds the state's computation
// (robotnik.js) and its helpers, started with the module (which the first
// worker inflates and compiles, and every later one gets compiled), the
// messages sent to them, long texts sent once, and the watchdog: a worker
// that leaves a message the page waits on unanswered for longer than
// CIERPLIWOSC (deep in one long part) is ended and a fresh one started.
// Touches only its own state below and the workers; what the worker says
// goes to `odbierz`, and a fresh worker is handed what is still wanted by
// `poStarcie` (liczenie.js).

const CIERPLIWOSC = 500;  // ms

// The most workers that share a computation: past 4, on the machines the
// page is used on, each one's instance (up to 256 MiB) costs more than its
// share of the cores brings.
const NAJWIECEJ_RDZENI = 4;
// A text at least this long is sent to the worker once, and then named.
const DLUGI_TEKST = 4096;

const robotnicy = {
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
  pilny: 0,        // the number of the last message the page waits on
  potwierdzone: 0, // every message up to this one has been taken up
  dlug: 0,         // since when a message has waited to be taken up, or 0
  straz: 0,        // the timeout that ends a worker past CIERPLIWOSC
  odbierz() {},
  poStarcie() {},
};

// A worker of the page's script; a fault in its own code is the page's to
// report.
function nowyRobotnik(start) {
  const robotnik = new Worker(robotnicy.zrodlo);
  robotnik.onerror = (blad) => console.error('robotnik: ' + blad.message);
  robotnik.postMessage(start, start.port ? [start.port] : []);
  return robotnik;
}

// The helpers, once they are wanted, each tied to the worker by a channel
// of its own.
function uruchomPomocnikow() {
  const r = robotnicy;
  if (!r.zPomocnikami || r.modul === null || r.pomocnicy.length > 0 || r.rdzenie < 2)
    return;
  const porty = [];
  for (let k = 1; k < r.rdzenie; ++k) {
    const kanal = new MessageChannel();
    r.pomocnicy.push(nowyRobotnik({ typ: 'pomocnik', modul: r.modul, port: kanal.port2 }));
    porty.push(kanal.port1);
  }
  r.robotnik.postMessage({ typ: 'pomocnicy', porty }, porty);
}

// The helpers are wanted from now on: a costly state has come.
export function chcePomocnikow() {
  robotnicy.zPomocnikami = true;
  uruchomPomocnikow();
}

function odebrano(w) {
  const r = robotnicy;
  if (w.typ !== 'gotowy') {
    r.odbierz(w);
    return;
  }
  r.modul ??= w.modul ?? null;
  r.gotowy = true;
  ustawDlug(r.dlug && performance.now());
  performance.mark('interp-modul');
  uruchomPomocnikow();
}

// A fresh worker (and fresh helpers), handed what the ended one had not
// finished (poStarcie).
export function uruchomRobotnika() {
  const r = robotnicy;
  r.robotnik?.terminate();
  for (const pomocnik of r.pomocnicy)
    pomocnik.terminate();
  r.pomocnicy = [];
  r.uRobotnika = {};
  r.robotnik = nowyRobotnik(r.modul === null ? { typ: 'start', spakowany: r.spakowany }
                                              : { typ: 'start', modul: r.modul });
  r.gotowy = false;
  r.robotnik.onmessage = ({ data }) => odebrano(data);
  uruchomPomocnikow();
  ustawDlug(0);
  r.poStarcie();
}

// A text as the worker gets it: named, when it keeps that text already.
function wTekscie(v) {
  if (typeof v !== 'string' || v.length < DLUGI_TEKST)
    return v;
  const nazwa = Object.keys(robotnicy.uRobotnika).find((k) => robotnicy.uRobotnika[k] === v);
  return nazwa === undefined ? v : { tekstRobotnika: nazwa };
}

// The message as sent: a state's long texts that the worker lacks go
// beside it to be kept, and every long text it has is named.
export function wyslij(wiadomosc) {
  const r = robotnicy;
  const w = { ...wiadomosc };
  if (w.stan) {
    for (const [pole, tekst] of Object.entries(w.stan)) {
      if (typeof tekst === 'string' && tekst.length >= DLUGI_TEKST && r.uRobotnika[pole] !== tekst) {
        (w.teksty ??= {})[pole] = tekst;
        r.uRobotnika[pole] = tekst;
      }
    }
    w.stan = Object.fromEntries(Object.entries(w.stan).map(([pole, v]) => [pole, wTekscie(v)]));
  }
  w.argumenty &&= w.argumenty.map(wTekscie);
  r.robotnik.postMessage(w);
}

// The same for a message the page waits on: the worker must take it up
// within CIERPLIWOSC.
export function wyslijPilnie(wiadomosc) {
  wyslij(wiadomosc);
  robotnicy.pilny = Math.max(robotnicy.pilny, wiadomosc.nr);
  if (!robotnicy.dlug)
    ustawDlug(performance.now());
}

// The worker has taken up every message up to `nr`.
export function potwierdz(nr) {
  const r = robotnicy;
  r.potwierdzone = Math.max(r.potwierdzone, nr);
  ustawDlug(r.potwierdzone >= r.pilny ? 0 : performance.now());
}

// Since when a message the page waits on has waited (0: none waits): one
// timeout ends the worker once that passes CIERPLIWOSC, counted from when its
// module runs.
function ustawDlug(od) {
  const r = robotnicy;
  r.dlug = od;
  clearTimeout(r.straz);
  if (r.gotowy && r.dlug)
    r.straz = setTimeout(sprawdzDlug, CIERPLIWOSC + 1 - (performance.now() - r.dlug));
}

function sprawdzDlug() {
  const r = robotnicy;
  if (r.gotowy && r.dlug && performance.now() - r.dlug > CIERPLIWOSC)
    uruchomRobotnika();
  else
    ustawDlug(r.dlug);
}

// Whether a worker has been started (the module is compiled).
export function maRobotnika() {
  return robotnicy.robotnik !== null;
}

// How many workers share a computation from now on (at least 1), for
// scripts that compare the results of several with those of one; the
// workers start afresh. Returns the count.
export function ustawRdzenie(ile) {
  const r = robotnicy;
  if (ile !== undefined) {
    r.rdzenie = Math.max(1, Math.floor(ile));
    r.zPomocnikami = true;
    if (r.robotnik !== null && r.pomocnicy.length !== r.rdzenie - 1)
      uruchomRobotnika();
  }
  return r.rdzenie;
}

// The worker's script and the module as the page holds it, gzipped in
// base64: the worker starts at once and readies the module (decoded,
// inflated, compiled) while this thread lays out the page.
export function przygotujRobotnikow(zrodlo, spakowany, odbierz, poStarcie) {
  Object.assign(robotnicy, { spakowany, odbierz, poStarcie });
  robotnicy.zrodlo = URL.createObjectURL(new Blob([zrodlo], { type: 'text/javascript' }));
  uruchomRobotnika();
}
