// The boundary to the WebAssembly module (web/module/api.h): the only code
// that touches its memory. Texts go in as UTF-8, numbers as Float64Array;
// every block is freed in `finally`, and views of the memory are made afresh
// after each allocation, which may grow (and so detach) the buffer. A result
// of several parts carries them by name (uklady.js) beside its doubles. The
// calls by name are in eksporty.js; the tables and functions the instance
// keeps in pamiec.js. Runs in the worker and under node; touches no DOM.

import { eksporty } from './eksporty.js';
import { PLIK, ZAWARTOSC } from './kody.js';
import { zapamietane } from './pamiec.js';
import { rozloz } from './uklady.js';

// The module ran out of memory: its message, as the program would print it.
class BrakPamieci extends Error {}

// The WASI functions the C library links but the page never reaches (they
// serve the standard streams): each answers EBADF.
const EBADF = 8;
export const WASI_ZASLEPKI = ['fd_close', 'fd_fdstat_get', 'fd_seek', 'fd_write'];

const WYNIK_NAGLOWEK = 24;

// Starts one instance of the module (its bytes, or a WebAssembly.Module
// compiled already). onOdnowiony is called when, after running out of
// memory, a fresh instance is ready.
export async function utworzModul(bajty, onOdnowiony = () => {}) {
  const modul = bajty instanceof WebAssembly.Module ? bajty : await WebAssembly.compile(bajty);
  // The running instance, null while a fresh one is being made; `pamiec`
  // what it keeps (pamiec.js), dropped with it.
  const stan = { instancja: null, pamiec: null, koder: new TextEncoder(), dekoder: new TextDecoder() };
  const importy = importyModulu(stan);
  stan.uruchom = async () => {
    const nowa = await WebAssembly.instantiate(modul, importy);
    nowa.exports._initialize();
    stan.instancja = nowa;
  };
  await stan.uruchom();
  const wywolanie = (nazwa, wejscia, zrodla, opcje) => wywolaj(stan, onOdnowiony, nazwa, wejscia, zrodla, opcje);
  stan.pamiec = zapamietane(stan, wywolanie);
  return eksporty({
    wywolaj: wywolanie,
    naTablicy: (...a) => stan.pamiec.naTablicy(...a),
    zFunkcja: (...a) => stan.pamiec.zFunkcja(...a),
    funkcja: (wzor) => stan.pamiec.funkcja(wzor),
    bajtyPamieci: () => stan.instancja?.exports.memory.buffer.byteLength ?? 0,
  });
}

function importyModulu(stan) {
  const wasi = {};
  for (const nazwa of WASI_ZASLEPKI)
    wasi[nazwa] = () => EBADF;
  return {
    wasi_snapshot_preview1: wasi,
    env: {
      brak_pamieci(wskaznik, dlugosc) {
        const pamiec = stan.instancja.exports.memory.buffer;
        throw new BrakPamieci(stan.dekoder.decode(new Uint8Array(pamiec, wskaznik, dlugosc)));
      },
    },
  };
}

// The result block at `wskaznik`: { liczby }, { tekst } or { komunikat,
// plik, linia, kolumna }.
function odczytaj(e, dekoder, wskaznik) {
  const naglowek = new Uint32Array(e.memory.buffer, wskaznik, WYNIK_NAGLOWEK / 4);
  const [zawartosc, bajty, plik, linia, kolumna] = naglowek;
  const poczatek = wskaznik + WYNIK_NAGLOWEK;
  if (zawartosc === ZAWARTOSC.liczby)
    return { liczby: new Float64Array(e.memory.buffer.slice(poczatek, poczatek + bajty)) };
  const tekst = dekoder.decode(new Uint8Array(e.memory.buffer, poczatek, bajty));
  return zawartosc === ZAWARTOSC.tekst ? { tekst } : { komunikat: tekst, plik, linia, kolumna };
}

// Copies each input into a block of the module's memory, listed in
// `bloki`: the call's arguments, each input as (pointer, length), a text's
// length in bytes, a Float64Array's in elements; a number goes as it is.
function argumentyWywolania(e, koder, wejscia, zrodla, bloki) {
  const argumenty = [];
  wejscia.forEach((wejscie, i) => {
    if (typeof wejscie === 'number') {
      argumenty.push(wejscie);
      return;
    }
    const tekst = typeof wejscie === 'string';
    const bajty = tekst ? koder.encode(wejscie)
                        : new Uint8Array(wejscie.buffer, wejscie.byteOffset, wejscie.byteLength);
    const wskaznik = e.interp_alloc(Math.max(bajty.length, 1));
    if (wskaznik === 0)
      throw new BrakPamieci(zrodla[i] + ': brak pamieci');
    bloki.push(wskaznik);
    new Uint8Array(e.memory.buffer, wskaznik, bajty.length).set(bajty);
    argumenty.push(wskaznik, tekst ? bajty.length : wejscie.length);
  });
  return argumenty;
}

// Calls export `nazwa` with its inputs (argumentyWywolania). `zrodla` names,
// for each input, what the program would be reading ("interp_table:
// wezly.txt"), for the message when even the input does not fit. An export
// that returns a plain number (`liczba`) gives { liczby: [it] }; one whose
// doubles are laid out as `uklad` (uklady.js) gives its parts by name too.
function wywolaj(stan, onOdnowiony, nazwa, wejscia, zrodla, { liczba = false, uklad = null } = {}) {
  if (stan.instancja === null)
    return { niegotowy: true };
  const e = stan.instancja.exports;
  const bloki = [];
  try {
    const wynik = e[nazwa](...argumentyWywolania(e, stan.koder, wejscia, zrodla, bloki));
    if (liczba)
      return { liczby: Float64Array.of(wynik) };
    bloki.push(wynik);
    const odczytany = odczytaj(e, stan.dekoder, wynik);
    return uklad && odczytany.liczby ? { ...odczytany, ...rozloz(uklad, odczytany.liczby) } : odczytany;
  } catch (blad) {
    if (!(blad instanceof BrakPamieci))
      throw blad;
    // The instance stopped inside the core: it is dropped, with its memory
    // and what it kept.
    stan.instancja = null;
    stan.pamiec.zapomnij();
    stan.uruchom().then(onOdnowiony);
    return { komunikat: blad.message, plik: PLIK.zaden, linia: 0, kolumna: 0 };
  } finally {
    if (stan.instancja !== null && stan.instancja.exports === e)
      for (const wskaznik of bloki)
        e.interp_free(wskaznik);
  }
}
