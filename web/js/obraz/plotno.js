// The picture on the page's canvas: its size and pixel ratio, the view it
// shows, and drawing the display list of the state's data. Touches the
// state (stan.js) and its switches for what it shows, the canvas and the
// read-out's line, whose point it marks.

import { lista } from './lista.js';
import { dopasowanie, uklad } from './uklad.js';
import { maluj } from './rysunek.js';
import { el, strona } from '../stan/stan.js';

// The view shown: the user's, else the one that frames the data.
export function widokTeraz() {
  return strona.widok ?? strona.widokDopasowany ?? dopasowanie(strona.dane);
}

// What the layout and the display list show, by the page's switches.
export function opcjeListy() {
  const przelaczniki = strona.przelaczniki;
  return { przelaczniki, lebesgue: przelaczniki.pokazLambda, omega: przelaczniki.pokazOmega,
           staly: przelaczniki.stalaSkala };
}

// The state's data as the picture shows it: without the other node family
// while its switch is off (a state computed with it serves without it).
export function daneWykresu() {
  let d = strona.dane;
  if (d?.porownanie && !strona.przelaczniki.porownaj)
    d = { ...d, porownanie: null };
  // Likewise another form: drawn only while it is the one chosen.
  if (d?.forma && d.forma.nazwa !== strona.forma)
    d = { ...d, forma: null };
  return d;
}

// The point the read-out describes, from its own line ("p=... L=..."), so
// that the mark stands where the line says whatever wrote it; null when the
// read-out is empty.
function punktOdczytu() {
  const [, p, L] = /^p=(\S+) L=(\S+)/.exec(el('odczyt').textContent) ?? [];
  return p === undefined || !Number.isFinite(Number(p)) ? null : { p: Number(p), L: Number(L) };
}

// Called by the commit alone (zatwierdzenie.js), which counts on it.
export function narysuj() {
  performance.mark('interp-rysunek');
  ++strona.rysunki;
  const ctx = el('wykres').getContext('2d');
  ctx.setTransform(strona.skala, 0, 0, strona.skala, 0, 0);
  const dane = daneWykresu();
  strona.uklad = uklad(strona.szerokosc, strona.wysokosc, dane, widokTeraz(), opcjeListy());
  strona.lista = lista(dane, strona.uklad, { ...opcjeListy(), wybrany: strona.wybrany, odczyt: punktOdczytu() });
  maluj(ctx, strona.lista);
  // The band of rows below what their interpolation error is computed to
  // has its legend entry only while it is drawn.
  const pas = document.querySelector('.legenda [data-rysunek="dnoInterpolacji"]');
  if (pas)
    pas.hidden = !strona.lista.krzywe.some((k) => k.nazwa === 'dnoInterpolacji');
  performance.measure('interp-rysowanie', 'interp-rysunek');
}

// The canvas's backing store follows its CSS size times the device pixel
// ratio, so that lines stay sharp on dense screens. The caller redraws.
export function dopasujPlotno() {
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
}

// The picture is drawn again whenever the read-out changes, so that its
// mark follows it.
export function sledzOdczyt(zmiana) {
  new MutationObserver(zmiana).observe(el('odczyt'), { childList: true, characterData: true, subtree: true });
}

// Calls `zmiana` whenever the device pixel ratio changes (a zoom of the
// browser, a window moved to another screen).
export function sledzGestosc(zmiana) {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change', () => {
        zmiana();
        sledzGestosc(zmiana);
      }, { once: true });
}
