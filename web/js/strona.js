// The page: the state, the controls and one commit per animation frame that
// hands the texts to the worker (liczenie.js) or redraws. What the worker
// gives back fills the table, the messages and the result, marks the line a
// message names, is drawn, and updates the address.
'use strict';

// How close, in CSS pixels, a press must come to a node to grab it: a
// fingertip needs more room than a mouse.
const ZASIEG_CHWYTU = { mysz: 14, dotyk: 24 };

// Above this many characters of fragment the address stops holding the
// texts: longer links are cut by browsers and chat programs.
const LIMIT_ADRESU = 32 * 1024;
// A coarse picture first, when a state costs at least this many pair-updates:
// at most 64 samples, fewer for many nodes (16 at a thousand, some 20 ms with
// P's weights), so that a dragged node's picture follows at 20 or more a
// second. 16 at least: fewer do not show the curve's shape.
const KOSZT_SZKICU = 2e7;
const PRACA_SZKICU = 1.6e7;
const PROBKI_SZKICU = { najwiecej: 64, najmniej: 16 };
const POLE_W_RUCHU = 200;  // ms

const strona = {
  stan: { wezly: '', ppodzialu: '', x: '' },
  przeliczyc: true,
  zaplanowane: false,
  dane: null,
  ostatniPostep: null,  // what the worker last said of its progress
  pary: new Float64Array(0),  // the nodes as read, x0 y0 x1 y1 ...
  uklad: null,
  lista: null,  // the display list last painted (lista.js)
  // The view: the user's once zoomed or panned (then in the address), else
  // the one that frames the data, refitted only when the texts change other
  // than by moving nodes on the picture.
  widok: null,
  widokDopasowany: null,
  dopasuj: true,
  przesuwanyOd: null,  // the view when the background started to move
  wybrany: -1,  // the node chosen from the keyboard
  ciagniety: false,  // a node is being dragged
  poleOd: 0,  // when the node field was last written
  edytowane: null,  // { pary, tekst } last written by an edit on the picture
  skala: 1,
  // The canvas's CSS size, kept from the last resize: reading it in a commit
  // would force a layout of the whole page just changed.
  szerokosc: 0,
  wysokosc: 0,
};

const el = (id) => document.getElementById(id);
const przyklad = (nazwa) => el('przyklad-' + nazwa).textContent;

// One commit in the next frame, however many changes come before it.
function zaplanuj(przeliczyc) {
  strona.przeliczyc ||= przeliczyc;
  if (!strona.zaplanowane) {
    strona.zaplanowane = true;
    requestAnimationFrame(zatwierdz);
  }
}

function zatwierdz() {
  strona.zaplanowane = false;
  if (liczenie.robotnik === null)
    return;
  if (strona.przeliczyc) {
    strona.przeliczyc = false;
    strona.ostatniPostep = null;
    const wezly = strona.pary.length / 2;
    const koszt = wezly * wezly * (GESTOSC_KRZYWEJ + (strona.dane?.punkty.length ?? 0));
    const { najwiecej, najmniej } = PROBKI_SZKICU;
    const probki = Math.min(najwiecej, Math.max(najmniej, Math.floor(PRACA_SZKICU / wezly ** 2)));
    const w = strona.widok ?? (strona.dopasuj ? null : strona.widokDopasowany);
    performance.mark('interp-zmiana');
    liczWTle(strona.stan, { szkic: koszt >= KOSZT_SZKICU ? probki : 0, ruch: strona.ciagniety,
                            zakres: w && [w.x0, w.x1], dopasuj: strona.dopasuj });
  } else if (strona.dane !== null) {
    narysuj();
  }
}

// The address: the texts and the argument, unless they make it too long.
function zapiszAdres(stan) {
  const fragment = zapiszFragment(stan, strona.widok);
  const zaDlugi = fragment.length > LIMIT_ADRESU;
  history.replaceState(null, '', zaDlugi ? location.pathname + location.search : fragment);
  el('adres').hidden = !zaDlugi;
}

// A result of the worker for `stan`, shown only while it is still the state;
// during a drag, one of the drag's earlier states is drawn as a coarse
// picture is.
function pokazWynik(wynik, stan, opcje) {
  const s = strona.stan;
  if (stan.wezly !== s.wezly || stan.ppodzialu !== s.ppodzialu || stan.x !== s.x) {
    pokazSzkic(wynik.dane, stan);
    return;
  }
  pokazPostep(null);
  el('przerwano').hidden = true;
  przelicz(wynik);
  if (opcje.dopasuj) {
    strona.widokDopasowany = dopasowanie(wynik.dane);
    strona.dopasuj = false;
  }
  zapiszAdres(stan);
  narysuj();
  pokazObjasnienia(wynik);
  // From the change handed to the worker to its picture drawn.
  performance.measure('interp-przerysowanie', 'interp-zmiana');
  document.documentElement.dataset.gotowe = 'tak';
}

// A coarse picture of the state being computed, or while a node is dragged,
// of the drag's state before it: the picture follows the pointer a step
// behind rather than not at all.
function pokazSzkic(dane, stan) {
  const s = strona.stan;
  if ((stan.wezly === s.wezly || strona.ciagniety) && stan.ppodzialu === s.ppodzialu) {
    strona.dane = dane;
    narysuj();
  }
}

const ETAPY = { szkic: 'szkic wykresu', wiersze: 'wiersze tabeli', krzywa: 'krzywa' };

// The progress of a long computation under the picture, or nothing.
function pokazPostep(postep) {
  const widoczny = postep !== null;
  const tekst = !widoczny ? ''
    : postep.etap ? `Liczenie: ${ETAPY[postep.etap]} ${postep.zrobione} z ${postep.wszystkie}`
    : 'Liczenie trwa';
  if (el('postep').textContent !== tekst)
    el('postep').textContent = tekst;
  el('zatrzymaj').hidden = !widoczny;
}

function zatrzymaj() {
  zatrzymajLiczenie();
  pokazPostep(null);
  el('przerwano').hidden = false;
}

// Under the field: the line a message names, with a caret at its column
// (columns count bytes of UTF-8; a byte order mark is not counted).
function oznacz(pole, tekst, blad) {
  el(pole).setAttribute('aria-invalid', blad ? 'true' : 'false');
  let opis = '';
  if (blad && blad.linia > 0) {
    let wiersz = tekst.split('\n')[blad.linia - 1] ?? '';
    if (blad.linia === 1 && wiersz.startsWith('\uFEFF'))
      wiersz = wiersz.slice(1);
    const bajty = new TextEncoder().encode(wiersz);
    const przed = new TextDecoder().decode(bajty.slice(0, blad.kolumna - 1));
    const widoczny = (t) => t.replace(/[\t\r\v\f]/g, ' ');
    opis = `linia ${blad.linia}, kolumna ${blad.kolumna}:\n${widoczny(wiersz)}\n` +
           ' '.repeat(przed.length) + '^';
  }
  el(pole + '-miejsce').textContent = opis;
}

// The programs' words and the picture's data from a result of the worker.
function przelicz(wynik) {
  const { tabela, wartosc } = wynik;
  el('tabela').textContent = tabela.tekst ?? '';
  el('komunikat').textContent = tabela.komunikat ?? '';
  el('wynik').textContent = wartosc.tekst ?? wartosc.komunikat;

  // A fault in the nodes is named alike by both programs.
  const { wezly, ppodzialu, x } = strona.stan;
  oznacz('wezly', wezly, [tabela, wartosc].find((w) => w.plik === 1) ?? null);
  oznacz('ppodzialu', ppodzialu, tabela.plik === 2 ? tabela : null);
  oznacz('argument', x, wartosc.plik === 3 ? wartosc : null);
  strona.pary = wynik.pary;
  strona.dane = wynik.dane;
  odczyt.wiersz = -1;
}

function widokTeraz() {
  return strona.widok ?? strona.widokDopasowany ?? dopasowanie(strona.dane);
}

function narysuj() {
  performance.mark('interp-rysunek');
  const ctx = el('wykres').getContext('2d');
  ctx.setTransform(strona.skala, 0, 0, strona.skala, 0, 0);
  strona.uklad = uklad(strona.szerokosc, strona.wysokosc, strona.dane, widokTeraz());
  strona.lista = lista(strona.dane, strona.uklad, { ...opcjeListy(), wybrany: strona.wybrany });
  maluj(ctx, strona.lista);
  performance.measure('interp-rysowanie', 'interp-rysunek');
}

// The canvas's backing store follows its CSS size times the device pixel
// ratio, so that lines stay sharp on dense screens.
function dopasujPlotno() {
  const canvas = el('wykres');
  strona.skala = window.devicePixelRatio || 1;
  strona.szerokosc = canvas.clientWidth;
  strona.wysokosc = canvas.clientHeight;
  const w = Math.round(strona.szerokosc * strona.skala);
  const h = Math.round(strona.wysokosc * strona.skala);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  zaplanuj(false);
}

function sledzGestosc() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change', () => {
        dopasujPlotno();
        sledzGestosc();
      }, { once: true });
}

// A new text for a field; `dopasuj` refits the automatic view to it (not
// when nodes are moved on the picture).
function ustawTekst(pole, tekst, dopasuj = true) {
  strona.stan[pole] = tekst;
  pokazTekst(pole, !strona.ciagniety);
  strona.dopasuj ||= dopasuj;
  zaplanuj(true);
}

// The field shows its text; while a node is dragged, at most every
// POLE_W_RUCHU ms and once more when it is let go: laying out a field of a
// thousand lines at every step took the page's thread half of each frame.
function pokazTekst(pole, zaraz = true) {
  const teraz = performance.now();
  if (zaraz || teraz - strona.poleOd >= POLE_W_RUCHU) {
    if (el(pole).value !== strona.stan[pole])
      el(pole).value = strona.stan[pole];
    strona.poleOd = teraz;
  }
}

// A change of nodes or texts that undo can take back.
function zmien(teksty, dopasuj = true) {
  zapamietaj(strona.stan);
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, dopasuj);
  pokazHistorie();
}

function pokazHistorie() {
  el('cofnij').disabled = historia.wstecz.length === 0;
  el('ponow').disabled = historia.naprzod.length === 0;
}

function cofnijZmiane(naprzod) {
  const teksty = cofnij(strona.stan, naprzod);
  if (teksty === null)
    return;
  for (const [pole, tekst] of Object.entries(teksty))
    ustawTekst(pole, tekst, false);
  pokazHistorie();
}

// The view moved by the user: kept, and written in the address.
function ustawWidok(widok) {
  strona.widok = widok;
  narysuj();
  zaplanuj(true);
}

function pokazWszystko() {
  strona.widok = null;
  strona.dopasuj = true;
  zaplanuj(true);
}

// The nodes of the current text: those last written by an edit on the
// picture while the text is still that one (the worker may not have read it
// yet), else those the worker read.
function biezacePary() {
  const e = strona.edytowane;
  return e !== null && e.tekst === strona.stan.wezly ? e.pary : strona.pary;
}

// The node text of the pairs, as an edit on the picture writes it.
function tekstEdycji(pary, tekst = tekstWezlow(pary, liczbaFloat)) {
  strona.edytowane = { pary, tekst };
  return tekst;
}

// The lines around node i's, written once for a whole drag: at a thousand
// nodes, writing every line at every step took most of a frame.
function linieWokol(pary, i) {
  return [tekstWezlow(pary.subarray(0, 2 * i), liczbaFloat),
          tekstWezlow(pary.subarray(2 * i + 2), liczbaFloat)];
}

// Node i of `pary` moved to the pixel (px, py), kept inside the upper panel.
function przesunWezel(i, px, py, pary = biezacePary(), [przed, po] = linieWokol(pary, i)) {
  const u = strona.uklad;
  const x = zaokraglij(u.x.naWartosc(Math.min(Math.max(px, u.lewy), u.prawy)), u.x);
  const y = zaokraglij(u.y.naWartosc(Math.min(Math.max(py, u.gora.y0), u.gora.y1)), u.y);
  const tekst = przed + tekstWezlow(Float64Array.of(x, y), liczbaFloat) + po;
  ustawTekst('wezly', tekstEdycji(zmienPary(pary, i, x, y), tekst), false);
}

// The end of a drag, or of an arrow key held: the field shows the last
// position, and the last position, held back, is what the worker computes.
function koniecRuchu() {
  if (!strona.ciagniety)
    return;
  strona.ciagniety = false;
  pokazTekst('wezly');
  wyslijWstrzymany();
}

// The node whose marker is nearest to (px, py) within reach, or -1.
function wezelPod(px, py, zasieg) {
  let najblizszy = -1;
  let odleglosc = zasieg;
  for (const z of strona.lista?.znaczniki ?? []) {
    const r = z.rodzaj === 'wezel' ? Math.hypot(z.px - px, z.py - py) : Infinity;
    if (r <= odleglosc) {
      najblizszy = z.i;
      odleglosc = r;
    }
  }
  return najblizszy;
}

function podlaczWezly() {
  let paryPrzedRuchem = null;
  let linie = null;  // the text around the dragged node's line
  podlaczWejscie(el('wykres'), {
    chwyc(px, py, dotyk) {
      return wezelPod(px, py, dotyk ? ZASIEG_CHWYTU.dotyk : ZASIEG_CHWYTU.mysz);
    },
    ciagnij(i, px, py) {
      if (paryPrzedRuchem === null) {
        strona.ciagniety = true;
        paryPrzedRuchem = biezacePary();
        linie = linieWokol(paryPrzedRuchem, i);
        zapamietaj(strona.stan);
        pokazHistorie();
      }
      przesunWezel(i, px, py, paryPrzedRuchem, linie);
    },
    pusc() {
      paryPrzedRuchem = null;
      koniecRuchu();
    },
    przesuwaj(dx, dy) {
      strona.przesuwanyOd ??= widokTeraz();
      ustawWidok(przesun(strona.przesuwanyOd, strona.uklad, dx, dy));
    },
    koniecPrzesuwania() {
      strona.przesuwanyOd = null;
    },
    przybliz(px, py, k) {
      const u = strona.uklad;
      if (u !== null)
        ustawWidok(przybliz(widokTeraz(), u, px, py, k, py <= u.gora.y1));
    },
    najedz(px, py) {
      // The read-out waits for the drag to end: at many nodes each one costs
      // the worker as much as a coarse picture, and under a dragged node it
      // would read the picture a step behind.
      if (strona.ciagniety)
        schowajOdczyt();
      else if (strona.lista !== null)
        pokazOdczyt(strona.lista, strona.uklad, strona.stan.wezly, px, py);
    },
    opusc: schowajOdczyt,
    dwuklik(px, py) {
      const u = strona.uklad;
      const i = wezelPod(px, py, ZASIEG_CHWYTU.dotyk);
      if (i >= 0) {
        zmien({ wezly: tekstEdycji(zmienPary(biezacePary(), i)) }, false);
      } else if (py >= u.gora.y0 && py <= u.gora.y1) {
        const x = zaokraglij(u.x.naWartosc(px), u.x);
        const y = zaokraglij(u.y.naWartosc(py), u.y);
        zmien({ wezly: tekstEdycji(zmienPary(biezacePary(), -1, x, y)) }, false);
      }
    },
  });
}

async function generuj(zdarzenie) {
  zdarzenie.preventDefault();
  const punkty = el('gen-punkty').checked;
  const plan = planGeneratora(el('gen-n').value, el('gen-rodzaj').value, el('gen-a').value,
                              el('gen-b').value, punkty);
  el('gen-komunikat').textContent = plan.blad ?? '';
  if (plan.blad)
    return;
  const n = plan.xs.length;
  const f = (await zapytaj('krzywa', '', plan.xs)).liczby?.subarray(n);
  if (!f)
    return;
  const pary = new Float64Array(2 * n);
  plan.xs.forEach((x, k) => {
    pary[2 * k] = x;
    pary[2 * k + 1] = f[k];
  });
  zmien({ wezly: tekstWezlow(pary, liczba9), ...(punkty ? { ppodzialu: plan.punkty } : {}) });
}

async function wczytaj(pole, plik) {
  // The bytes as UTF-8, byte order mark kept, so that the text is the file's.
  const tekst = new TextDecoder('utf-8', { ignoreBOM: true }).decode(await plik.arrayBuffer());
  zmien({ [pole]: tekst });
}

function zapisz(pole) {
  const url = URL.createObjectURL(new Blob([strona.stan[pole]], { type: 'text/plain' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = pole + '.txt';
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function podlaczKontrolki() {
  for (const pole of ['wezly', 'ppodzialu']) {
    el(pole).addEventListener('input', () => {
      strona.stan[pole] = el(pole).value;
      zaplanuj(true);
    });
  }
  el('argument').addEventListener('input', () => {
    strona.stan.x = el('argument').value;
    zaplanuj(true);
  });
  for (const przycisk of document.querySelectorAll('[data-przyklad]')) {
    przycisk.addEventListener('click', () =>
      zmien({ wezly: przyklad(przycisk.dataset.przyklad), ppodzialu: przyklad('ppodzialu') }));
  }
  el('generator').addEventListener('submit', generuj);
  for (const wybor of document.querySelectorAll('input[data-plik]')) {
    wybor.addEventListener('change', () => {
      if (wybor.files.length > 0)
        wczytaj(wybor.dataset.plik, wybor.files[0]).finally(() => (wybor.value = ''));
    });
  }
  for (const przycisk of document.querySelectorAll('[data-zapisz]'))
    przycisk.addEventListener('click', () => zapisz(przycisk.dataset.zapisz));
  el('zatrzymaj').addEventListener('click', zatrzymaj);
  el('pokaz-wszystko').addEventListener('click', pokazWszystko);
  el('cofnij').addEventListener('click', () => cofnijZmiane(false));
  el('ponow').addEventListener('click', () => cofnijZmiane(true));
  document.addEventListener('keydown', klawiszStrony);
  el('wykres').addEventListener('keydown', klawiszWykresu);
  el('wykres').addEventListener('keyup', (z) => STRZALKI[z.key] && koniecRuchu());
  el('wykres').addEventListener('blur', () => {
    koniecRuchu();
    wybierz(-1);
  });
  window.addEventListener('hashchange', pokazStan);
  new ResizeObserver(dopasujPlotno).observe(el('wykres'));
  sledzGestosc();
  podlaczWezly();
  podlaczObjasnienia();
  podlaczDruk();
}

// The state from the address; what it does not give, from the shipped example.
function pokazStan() {
  const z = czytajFragment(location.hash);
  strona.stan = {
    wezly: z.wezly ?? przyklad('wezly'),
    ppodzialu: z.ppodzialu ?? przyklad('ppodzialu'),
    x: z.x ?? '12.5',
  };
  strona.widok = czytajWidok(z.widok);
  strona.dopasuj = true;
  el('wezly').value = strona.stan.wezly;
  el('ppodzialu').value = strona.stan.ppodzialu;
  el('argument').value = strona.stan.x;
  zaplanuj(true);
}

async function start() {
  pokazStan();
  const base64 = el('modul-wasm').textContent.trim();
  // fromBase64 decodes in a millisecond what atob and a copy take tens for.
  const spakowany = Uint8Array.fromBase64?.(base64) ??
                    Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  try {
    const bajty = await new Response(
      new Blob([spakowany]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
    // Compiled once here; each worker gets the compiled module and runs it.
    const modul = await WebAssembly.compile(bajty);
    przygotujLiczenie(el('robotnik').textContent, modul, {
      wynik: pokazWynik,
      szkic: pokazSzkic,
      postep: (postep) => strona.ostatniPostep = postep,
      odnowiony: () => zaplanuj(true),
    });
  } catch (blad) {
    el('komunikat').textContent = 'Nie udalo sie uruchomic modulu WebAssembly: ' + blad.message;
    throw blad;
  }
  setInterval(() => {
    const czas = liczySie();
    pokazPostep(czas !== null && czas >= PROG_POSTEPU ? strona.ostatniPostep ?? {} : null);
  }, 100);
  podlaczKontrolki();
  // The first state goes to the worker now, not at the next frame; the page's
  // first layout (forced here, for the canvas's size, which the first result
  // must not be drawn without) and the canvas's context are made while the
  // worker computes, not before it and after it.
  strona.przeliczyc = true;
  zatwierdz();
  dopasujPlotno();
  el('wykres').getContext('2d');
}

start();
