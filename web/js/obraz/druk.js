// Taking the page's results away: the table copied exactly as interp_table
// prints it, the picture saved as a PNG at twice the screen's resolution
// with its legend and the state (node count, largest errors) drawn in it,
// and printing: the picture handed to print as an image made at once, and
// the print-only lines on the node set and the value at the argument. Also
// wires the pointer's cursor over the nodes (kursor.js). Reads the state;
// touches only what it makes.

import { KRZYWE } from './krzywe.js';
import { lista } from './lista.js';
import { uklad } from './uklad.js';
import { objasnienia } from '../slowa/objasnienia.js';
import { daneWykresu, opcjeListy, widokTeraz } from './plotno.js';
import { maluj } from './rysunek.js';
import { GRUBOSC, KOLOR, KRESKI, TLO_PASA } from './wyglad.js';
import { znacznik } from './znaczniki.js';
import { podlaczKursor } from '../wejscie/kursor.js';
import { el, strona, WZOR_WBUDOWANY } from '../stan/stan.js';
import { rozpoznajZbior } from '../stan/wezly.js';
import { slowo } from '../slowa/slowa.js';

const SKALA_PNG = 2;
// The printed picture, in CSS pixels (print scales it to the page's width)
// at twice that in pixels: sharp on paper, about 2 MB of canvas.
const DRUK = { w: 900, h: 630, skala: 2 };

// The legend as drawn in a saved picture, from the table of curves: a line
// (its colour and dash pattern), a band or a marker, and its words. Every
// curve and marker of the display list has its entry; a saved picture lists
// those it draws.
export const LEGENDA_PNG = KRZYWE.map((k) => ({
  [k.znak ? 'znak' : k.rodzaj === 'pas' ? 'pas' : 'linia']: k.znak ?? k.nazwa,
  ...(k.rodzina ? { rodzina: true } : {}), ...(k.forma ? { forma: true } : {}),
}));

// An entry's words, with the other family's name where it has one.
const slowaWpisu = (p, rodzina) => (p.rodzina ? slowo(`legenda.obrazRodziny.${p.linia}`, { rodzina })
  : p.forma ? slowo(`legenda.obrazFormy.${p.linia}`, { forma: slowo(`forma.nazwa.${strona.forma}`) })
  : slowo(`legenda.obraz.${p.linia ?? p.znak ?? p.pas}`));
const WIERSZ_LEGENDY = 18;  // CSS pixels

async function kopiujTabele() {
  const tekst = document.getElementById('tabela').textContent;
  let ok = true;
  try {
    await navigator.clipboard.writeText(tekst);
  } catch {
    ok = false;
  }
  document.getElementById('skopiowano').textContent =
      slowo(ok ? 'tabela.skopiowano' : 'tabela.nieSkopiowano');
}

// The title band of a saved picture: what it is, then f's formula and the
// node set, on one line where they fit in the width, else on two.
const TYTUL = { wzor: 'f(p) = 2 exp(\u2212p\u00B2/489) \u2212 1' };

// f's formula as the title gives it: the built-in f typeset, another as typed.
const wzorF = () => (strona.funkcja === WZOR_WBUDOWANY ? TYTUL.wzor : `f(x) = ${strona.funkcja}`);

function liniTytulu(ctx, w, dane) {
  const zbior = `wezly: ${opisZbioru(dane)}`;
  const razem = `${wzorF()}; ${zbior}`;
  return ctx.measureText(razem).width <= w - 20 ? [razem] : [wzorF(), zbior];
}

// What the display list draws: its curves' and markers' names.
// A curve counts as drawn where it has a pixel: one whose every row is cut
// (an interpolation error below its floor throughout) draws nothing.
const narysowane = (l) => new Set([...l.krzywe.filter((k) => k.py.some(Number.isFinite)).map((k) => k.nazwa),
                                   ...l.znaczniki.map((z) => z.rodzaj)]);

// Where each legend entry of what the list `l` draws and the state's lines
// go in a band of width w: entries flow in rows, the state's lines follow.
// Returns the band's height.
function ukladLegendy(ctx, w, linie, l) {
  let x = 10;
  let y = 6;
  const jest = narysowane(l);
  // The other family's entries name it, as the legend on the page does.
  const rodzina = document.querySelector('.porownanie-rodzina')?.textContent ?? '';
  const wpisy = LEGENDA_PNG.filter((p) => jest.has(p.linia ?? p.znak ?? p.pas))
    .map((p) => ({ ...p, tekst: slowaWpisu(p, rodzina) }));
  const miejsca = wpisy.map((p) => {
    const szerokosc = 34 + ctx.measureText(p.tekst).width;
    if (x + szerokosc > w - 10 && x > 10) {
      x = 10;
      y += WIERSZ_LEGENDY;
    }
    const miejsce = { ...p, x, y };
    x += szerokosc + 14;
    return miejsce;
  });
  y += WIERSZ_LEGENDY;
  const wiersze = linie.map((tekst) => {
    const wiersz = { tekst, y };
    y += WIERSZ_LEGENDY;
    return wiersz;
  });
  return { miejsca, wiersze, wysokosc: y + 4 };
}

function malujLegende(ctx, { miejsca, wiersze }, gora) {
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  for (const p of miejsca) {
    const y = gora + p.y + WIERSZ_LEGENDY / 2;
    if (p.linia) {
      ctx.strokeStyle = KOLOR[p.linia];
      ctx.lineWidth = GRUBOSC[p.linia];
      ctx.setLineDash(KRESKI[p.linia]);
      ctx.beginPath();
      ctx.moveTo(p.x, y);
      ctx.lineTo(p.x + 28, y);
      ctx.stroke();
      ctx.setLineDash([]);
    } else if (p.pas) {
      // The band as the picture draws it: pale under a solid bar.
      ctx.fillStyle = TLO_PASA;
      ctx.fillRect(p.x + 8, y - 2, 12, 8);
      ctx.strokeStyle = KOLOR[p.pas];
      ctx.lineWidth = GRUBOSC[p.pas];
      ctx.beginPath();
      ctx.moveTo(p.x + 8, y - 2);
      ctx.lineTo(p.x + 20, y - 2);
      ctx.stroke();
    } else {
      // The chosen node's ring is drawn around a node, as on the picture.
      if (p.znak === 'wybrany')
        znacznik(ctx, { rodzaj: 'wezel', px: p.x + 14, py: y });
      znacznik(ctx, { rodzaj: p.znak, px: p.x + 14, py: y });
    }
    ctx.fillStyle = KOLOR.tekst;
    ctx.fillText(p.tekst, p.x + 34, y);
  }
  for (const w of wiersze)
    ctx.fillText(w.tekst, 10, gora + w.y + WIERSZ_LEGENDY / 2);
}

// The picture as on screen, under a title with f's formula and the node
// set, with the legend and the state under it, in a canvas of twice the
// on-screen canvas's CSS size whatever the screen's pixel ratio.
function obrazDoZapisu() {
  const w = strona.szerokosc;
  const h = strona.wysokosc;
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w * SKALA_PNG);
  canvas.height = Math.round(h * SKALA_PNG);
  const ctx = canvas.getContext('2d');
  ctx.setTransform(SKALA_PNG, 0, 0, SKALA_PNG, 0, 0);
  ctx.font = '12px system-ui, sans-serif';
  const dane = daneWykresu();
  const zPorownaniem = Boolean(dane.porownanie?.L);
  const linie = [objasnienia.stanWykresu, zPorownaniem && document.getElementById('porownanie-bledy').textContent,
                 dane.forma?.L && document.getElementById('bledy-formy').parentElement.textContent.replace(/\s+/g, ' ').trim(),
                 document.getElementById('przyczyna').textContent,
                 document.getElementById('komunikat').textContent].filter(Boolean);
  const rysunek = (wysokosc) => lista(dane, uklad(w, wysokosc, dane, widokTeraz(), opcjeListy()), opcjeListy());
  // What is drawn does not depend on the picture's height.
  const legenda = ukladLegendy(ctx, w, linie, rysunek(h));
  const podtytul = liniTytulu(ctx, w, dane);
  const tytul = 22 + WIERSZ_LEGENDY * podtytul.length;
  const wysokosc = Math.max(h - tytul - legenda.wysokosc, 120);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  ctx.fillStyle = KOLOR.tekst;
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  ctx.font = 'bold 14px system-ui, sans-serif';
  ctx.fillText(slowo('strona.naglowek'), 10, 12);
  ctx.font = '12px system-ui, sans-serif';
  podtytul.forEach((linia, k) => ctx.fillText(linia, 10, 30 + WIERSZ_LEGENDY * k));
  ctx.setTransform(SKALA_PNG, 0, 0, SKALA_PNG, 0, SKALA_PNG * tytul);
  maluj(ctx, rysunek(wysokosc));
  malujLegende(ctx, legenda, wysokosc);
  return canvas;
}

// The picture as on screen at w x h CSS pixels, `skala` pixels to each.
function obrazDruku({ w, h, skala }) {
  const canvas = document.createElement('canvas');
  canvas.width = w * skala;
  canvas.height = h * skala;
  const ctx = canvas.getContext('2d');
  ctx.setTransform(skala, 0, 0, skala, 0, 0);
  const dane = daneWykresu();
  const l = lista(dane, uklad(w, h, dane, widokTeraz(), opcjeListy()), opcjeListy());
  maluj(ctx, l);
  // The printed legend keeps the entries of what the printed picture draws:
  // never the chosen node or the read-out's point, which follow the keys
  // and the pointer, nor a strip's mark no row has.
  const jest = narysowane(l);
  for (const li of document.querySelectorAll('.legenda li[data-rysunek]'))
    li.classList.toggle('nie-w-druku', !jest.has(li.dataset.rysunek));
  return canvas;
}

// What the node abscissae are, if the page can tell: equally spaced, or
// Chebyshev's (wezly.js).
function rodzajWezlow(xs) {
  const rodzaj = rozpoznajZbior(xs)?.rodzaj;
  return rodzaj ? slowo(`druk.rodzina.${rodzaj}`) : '';
}

// The node set: its count and family, or that its text is at fault.
function opisZbioru(d) {
  return d === null || d.usterka ? slowo('druk.zbiorZBledem')
    : `${d.wezlyX.length}${rodzajWezlow(d.wezlyX)}`;
}

// The print-only lines: the node set, and interp_eval's line at the
// argument with f, P and the errors there, as the page shows them.
function opiszDoDruku() {
  el('druk-zbior').textContent = opisZbioru(strona.dane);
  el('druk-funkcja').textContent = wzorF();
  el('druk-argument').textContent = strona.stan.x;
  el('druk-wynik').textContent = el('wynik').textContent;
  el('druk-wynik-obok').textContent = el('wynik-obok').textContent;
}

// Print lays the canvas out anew, which clears it, and prints before the
// next frame could redraw it: the picture goes to print as an image drawn
// here, at once, in place of the canvas (.drukuje in the style).
function przedDrukiem() {
  const html = document.documentElement;
  if (html.classList.contains('drukuje'))
    return;
  opiszDoDruku();
  if (strona.dane === null)
    return;
  el('wykres-druk').src = obrazDruku(DRUK).toDataURL('image/png');
  html.classList.add('drukuje');
}

function poDruku() {
  document.documentElement.classList.remove('drukuje');
  el('wykres-druk').removeAttribute('src');
}

function zapiszObraz() {
  if (strona.dane === null)
    return;
  obrazDoZapisu().toBlob((blob) => {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = 'wykres.png';
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }, 'image/png');
}

export function podlaczDruk() {
  document.getElementById('kopiuj-tabele').addEventListener('click', kopiujTabele);
  document.getElementById('zapisz-png').addEventListener('click', zapiszObraz);
  // The browser's print command sends beforeprint; an export to PDF may
  // only switch the media, so both start the printed picture.
  window.addEventListener('beforeprint', przedDrukiem);
  window.addEventListener('afterprint', poDruku);
  matchMedia('print').addEventListener('change', (z) => (z.matches ? przedDrukiem() : poDruku()));
  podlaczKursor();
}
