// The page's worker: the only place the module runs. It answers the page's
// messages (see liczenie.js):
//   { typ: 'start', modul | spakowany }        the compiled module, or the
//                                              module gzipped in base64 to
//                                              compile here, answered by
//                                              'gotowy' once it runs (with the
//                                              module compiled here), or
//                                              'niepowodzenie' and why not
//   { typ: 'policz', nr, stan, opcje }         a state to compute, newest wins
//                                              (with opcje.porownaj, the other
//                                              node family beside it; with
//                                              opcje.forma, that other form
//                                              of the polynomial after it)
//   { typ: 'zapytanie', nr, nazwa, argumenty } one call of the module (or
//                                              of OBLICZENIA)
//   { typ: 'pomocnicy', porty }                ports to helper workers, which
//                                              share each part of the curve
// and posts { typ: 'przyjete' | 'wartosc' | 'postep' | 'szkic' | 'wynik' | 'forma' | 'odpowiedz' |
// 'odnowiony', nr, ... }: 'odnowiony' when the module, out of memory, has
// been started afresh and what was asked must be asked again. A message may
// carry `teksty` ({ name: text }), texts kept here under their names; a
// text in `stan` or `argumenty` then comes as { tekstRobotnika: name }, so
// that an unchanged text of megabytes is not copied again. Between the parts
// of a computation it gives way to the messages waiting, so a newer state
// stops an older one there. The same script started with
//   { typ: 'pomocnik', modul, port }
// is a helper: it computes the slices of parts sent on that port (rdzenie.js).
// The worker's entry point: it touches only its own messages and the module.

import { liczArgument, liczOdczyt } from './robotnik/jedenPunkt.js';
import { liczStan } from './robotnik/krokiStanu.js';
import { drugaRodzina } from './robotnik/drugaRodzina.js';
import { KODY_FORM, liczForme, wejscieFormy } from './robotnik/formy.js';
import { utworzModul } from './robotnik/modul.js';
import { ileRdzeni, krzywaWszedzie, pomagaj, przyjmijPomocnikow, ustap } from './robotnik/rdzenie.js';

let modul = null;  // a promise of the module's boundary (modul.js, eksporty.js)
// Calls that compute more than one export of the module: by name, beside the
// boundary's own.
const OBLICZENIA = { argument: liczArgument, odczyt: liczOdczyt };
let najnowszy = 0;

// Typed arrays in a message, handed over rather than copied.
function przekazywane(w, lista = []) {
  if (ArrayBuffer.isView(w))
    lista.push(w.buffer);
  else if (w && typeof w === 'object')
    for (const v of Object.values(w))
      przekazywane(v, lista);
  return [...new Set(lista)];
}

function wyslij(wiadomosc) {
  self.postMessage(wiadomosc, przekazywane(wiadomosc));
}

async function licz({ nr, stan, opcje }) {
  najnowszy = nr;
  const m = await modul;
  if (najnowszy !== nr)
    return;
  wyslij({ typ: 'przyjete', nr });
  try {
    const kroki = liczStan(m, stan, opcje, ileRdzeni);
    let odpowiedz;
    for (;;) {
      const { value, done } = kroki.next(odpowiedz);
      odpowiedz = undefined;
      if (done) {
        // The other node family, when the page compares: one more state of
        // at most 60 nodes, shown with this one.
        if (value !== null && opcje?.porownaj)
          value.dane.porownanie = drugaRodzina(m, opcje.porownaj, stan.ppodzialu, value.dane, stan.funkcja,
                                                 opcje.omega ? { najwieksze: value.dane.najwiekszeOmega } : null);
        const wejscie = Object.hasOwn(KODY_FORM, opcje?.forma ?? '') ? wejscieFormy(value) : null;
        if (value !== null)
          wyslij({ typ: 'wynik', nr, wynik: value });
        if (wejscie)
          await liczFormeWTle(m, nr, stan.wezly, wejscie, opcje.forma);
        return;
      }
      if (value.zlecenie) {
        odpowiedz = await krzywaWszedzie(m, stan.wezly, value.zlecenie, value.praca, () => najnowszy === nr,
                                         stan.funkcja);
        if (najnowszy !== nr)
          return;
        continue;
      }
      // A coarse picture is copied: its arrays are still the computation's.
      if (value.dane)
        self.postMessage({ typ: 'szkic', nr, ...value });
      else if (value.wartosc)
        wyslij({ typ: 'wartosc', nr, wartosc: value.wartosc });
      else
        wyslij({ typ: 'postep', nr, ...value });
      await ustap();
      if (najnowszy !== nr)
        return;
    }
  } catch (blad) {
    // A fault in the computation's own code: the page reports it.
    wyslij({ typ: 'blad', nr, tekst: String(blad?.stack ?? blad) });
  }
}

// Another form of the polynomial for the state `nr` whose result was just
// posted, in parts, giving way between them; posted as 'forma' unless a newer
// state came meanwhile. The result does not wait for it: the direct form in
// double costs n^2 a point (36 s at 6000 nodes).
async function liczFormeWTle(m, nr, wezly, wejscie, forma) {
  const kroki = liczForme(m, wezly, wejscie, forma);
  for (;;) {
    const { value, done } = kroki.next();
    if (done) {
      if (value)
        wyslij({ typ: 'forma', nr, forma: value });
      return;
    }
    await ustap();
    if (najnowszy !== nr)
      return;
  }
}

// The module gzipped in base64, as the page holds it, compiled.
async function skompiluj(base64) {
  // fromBase64 decodes in a millisecond what atob and a copy take tens for.
  const spakowany = Uint8Array.fromBase64?.(base64.trim()) ??
                    Uint8Array.from(atob(base64.trim()), (c) => c.charCodeAt(0));
  const bajty = await new Response(
    new Blob([spakowany]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  return WebAssembly.compile(bajty);
}

// The texts kept from earlier messages, by name.
const teksty = {};
const rozwin = (v) => (typeof v?.tekstRobotnika === 'string' ? teksty[v.tekstRobotnika] : v);

self.onmessage = async ({ data: w }) => {
  Object.assign(teksty, w.teksty);
  if (w.stan)
    w.stan = Object.fromEntries(Object.entries(w.stan).map(([k, v]) => [k, rozwin(v)]));
  w.argumenty &&= w.argumenty.map(rozwin);
  if (w.typ === 'start') {
    // Set at once: the messages after this one wait on it.
    const skompilowany = w.modul ? Promise.resolve(w.modul) : skompiluj(w.spakowany);
    modul = skompilowany.then((m) => utworzModul(m, () => wyslij({ typ: 'odnowiony' })));
    try {
      await modul;
    } catch (blad) {
      self.postMessage({ typ: 'niepowodzenie', tekst: blad.message });
      return;
    }
    self.postMessage({ typ: 'gotowy', modul: w.modul ? undefined : await skompilowany });
  } else if (w.typ === 'pomocnik') {
    pomagaj(utworzModul(w.modul), w.port);
  } else if (w.typ === 'pomocnicy') {
    przyjmijPomocnikow(w.porty);
  } else if (w.typ === 'policz') {
    licz(w);
  } else if (w.typ === 'zapytanie') {
    const m = await modul;
    const wynik = w.nazwa in OBLICZENIA ? OBLICZENIA[w.nazwa](m, ...w.argumenty) : m[w.nazwa](...w.argumenty);
    wyslij({ typ: 'odpowiedz', nr: w.nr, wynik });
  }
};
