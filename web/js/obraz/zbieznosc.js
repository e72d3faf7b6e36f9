// The panel of the error against n: for n = 2 ... 60 and both families on the
// generator's interval, at the state's points, the largest errors of
// interp_accuracy's study (computed by the module in the worker, one n a
// call, so that the worker stays free for the state between them), drawn on a
// log axis (zbieznoscRysunek.js), with their text as interp_accuracy --dane
// prints it and its words (zbieznoscOpis.js). The state is marked when it is
// one of the sets; a set clicked, or chosen from the keyboard, becomes the
// state. Recomputed when the points or the interval change (each commit tells
// it, and the interval's fields as they are typed), never while a node moves.
// With another form chosen (#forma), that form's total and rounding errors
// against n too (the module's study with the form), so that its curves go on
// where the direct form's rows overflow. Touches its own elements, and the
// state through generator.js and zmiany.js.

import { wygenerowane } from '../stan/generator.js';
import { RODZINA } from '../robotnik/kody.js';
import { zapytajBezPospiechu } from '../stan/liczenie.js';
import { powiedz, slowo } from '../slowa/slowa.js';
import { el, strona } from '../stan/stan.js';
import { liczba9, planGeneratora, tekstWezlow } from '../stan/wezly.js';
import { CZESCI, DO, ILE, nWezlow, OD, panel, POLE, punkt, RODZAJE, rodzina, rysowana } from './zbieznoscDane.js';
import { opisZbioru, pokazLegendeFormy, pokazOpis } from '../slowa/zbieznoscOpis.js';
import { przeliczFormy } from './zbieznoscFormy.js';
import { rysujZbieznosc } from './zbieznoscRysunek.js';
import { zmien } from '../stan/zmiany.js';

function napis(tekst) {
  el('zbieznosc-komunikat').textContent = tekst;
}

// The study for the interval's texts a, b, the points p and the formula f,
// then the generator's text of every set, for marking the state.
async function przelicz(a, b, p, f) {
  // The old picture stays, dimmed, until the new one is drawn.
  Object.assign(panel, { a, b, p, f, liczby: null, linie: null, teksty: null, wezly: null, biezacy: -1, wybrany: -1,
                         forma: 'brak', formy: null, najlepszeFormy: null });
  panel.formaWToku = null;
  pokazLegendeFormy();
  el('zbieznosc-wybor').textContent = '';
  const sekcja = el('zbieznosc').closest('section');
  sekcja.setAttribute('aria-busy', 'true');
  el('zbieznosc-dane').textContent = '';
  const aktualne = () => panel.a === a && panel.b === b && panel.p === p && panel.f === f;
  const blad = (tekst) => {
    if (aktualne()) {
      napis(tekst);
      sekcja.removeAttribute('aria-busy');
      // No picture stands for what the fields hold: a canvas resized is blank.
      el('zbieznosc').width = 0;
    }
  };
  const plan = planGeneratora(String(OD), RODZAJE[0], a, b, false);
  if (plan.blad)
    return blad(powiedz(plan.blad));
  const od = performance.now();
  const liczby = new Float64Array(2 * ILE * POLE);
  for (let n = OD; n <= DO; ++n) {
    const w = await zapytajBezPospiechu('zbieznosc', p, Number(a), Number(b), n, n, 1, f);
    if (!aktualne())
      return;
    if (!w.liczby)
      return blad(w.komunikat ?? '');
    liczby.set(w.rownoodlegle, (RODZINA.rownoodlegle * ILE + n - OD) * POLE);
    liczby.set(w.czebyszew, (RODZINA.czebyszew * ILE + n - OD) * POLE);
  }
  const plany = [];
  for (let i = 0; i < 2 * ILE; ++i)
    plany.push(planGeneratora(String(nWezlow(i)), RODZAJE[rodzina(i)], a, b, false).xs ?? new Float64Array(0));
  const xs = Float64Array.from(plany.flatMap((p) => Array.from(p)));
  const [tekst, krzywa] = [await zapytajBezPospiechu('zbieznoscTekst', liczby.slice()),
                           await zapytajBezPospiechu('f', xs, f)];
  if (!aktualne())
    return;
  if (tekst.tekst === undefined || krzywa.liczby === undefined)
    return blad(tekst.komunikat ?? krzywa.komunikat ?? '');
  const wartosciF = krzywa.f;
  const teksty = new Map();
  let k = 0;
  plany.forEach((xi, i) => {
    const pary = new Float64Array(2 * xi.length);
    xi.forEach((x, j) => {
      pary[2 * j] = x;
      pary[2 * j + 1] = wartosciF[k++];
    });
    teksty.set(tekstWezlow(pary, liczba9), i);
  });
  Object.assign(panel, { liczby, teksty, linie: tekst.tekst.split('\n').filter((l) => /^\d/.test(l)) });
  el('zbieznosc-dane').textContent = tekst.tekst;
  napis('');
  sekcja.removeAttribute('aria-busy');
  sekcja.dataset.czas = String(Math.round(performance.now() - od));
  sprawdzStan();
  pokazOpis();
  rysujZbieznosc();
  // What changed while the study was computed: a form chosen meanwhile.
  zbieznoscPoZmianie();
}

// The state marked when its node text is one of the sets (its points are the
// panel's while the panel is current).
function sprawdzStan() {
  const w = strona.stan.wezly;
  if (panel.teksty === null || w === panel.wezly)
    return;
  panel.wezly = w;
  const i = panel.teksty.get(w) ?? -1;
  if (i !== panel.biezacy) {
    panel.biezacy = i;
    pokazOpis();
    rysujZbieznosc();
  }
}

// Told of every commit and of the generator's interval typed: the study
// again when what it stands for changed, else the state's mark.
export function zbieznoscPoZmianie() {
  const [a, b, p, f] = [el('gen-a').value, el('gen-b').value, strona.stan.ppodzialu, strona.funkcja];
  if (a !== panel.a || b !== panel.b || p !== panel.p || f !== panel.f) {
    przelicz(a, b, p, f);
    return;
  }
  sprawdzStan();
  // The form's curves follow the select once the panel's own numbers are in.
  if (panel.liczby === null || strona.forma === panel.forma || strona.forma === panel.formaWToku)
    return;
  if (strona.forma === 'brak') {
    Object.assign(panel, { forma: 'brak', formy: null, najlepszeFormy: null, formaWToku: null });
    pokazLegendeFormy();
    pokazOpis();
    rysujZbieznosc();
  } else {
    przeliczFormy(strona.forma, napis);
  }
}

function wybierz(i) {
  panel.wybrany = i;
  el('zbieznosc-wybor').textContent = i < 0 ? '' : slowo('zbieznosc.wybor', { zbior: opisZbioru(i) });
  rysujZbieznosc();
}

// Set i becomes the state: the generator's text for it, one undo step.
async function ustaw(i) {
  const r = rodzina(i);
  const zmiana = await wygenerowane(String(nWezlow(i)), RODZAJE[r], panel.a, panel.b, false, panel.f);
  if (!zmiana?.wezly)
    return;
  zmien({ wezly: zmiana.wezly });
}

function klawisz(e) {
  if (panel.liczby === null)
    return;
  // Keys move from the set chosen, else from the state's as it is now (the
  // mark follows the state at its commit: an undo just made may not show
  // yet).
  sprawdzStan();
  const i = panel.wybrany >= 0 ? panel.wybrany : Math.max(panel.biezacy, 0);
  const r = rodzina(i);
  const n = i % ILE;
  const nowy = {
    ArrowLeft: r * ILE + Math.max(n - 1, 0), ArrowRight: r * ILE + Math.min(n + 1, ILE - 1),
    ArrowUp: (1 - r) * ILE + n, ArrowDown: (1 - r) * ILE + n, Home: r * ILE, End: r * ILE + ILE - 1,
  }[e.key];
  if (nowy !== undefined)
    wybierz(nowy);
  else if ((e.key === 'Enter' || e.key === ' ') && panel.wybrany >= 0)
    ustaw(panel.wybrany);
  else
    return;
  e.preventDefault();
}

function klik(e) {
  if (panel.liczby === null)
    return;
  const c = el('zbieznosc').getBoundingClientRect();
  const [mx, my] = [e.clientX - c.left, e.clientY - c.top];
  let [najblizszy, odleglosc] = [-1, 24];
  for (let i = 0; i < 2 * ILE; ++i) {
    for (const [, k] of CZESCI) {
      const v = rysowana(i, k);
      if (v > 0 && Number.isFinite(v)) {
        const d = Math.hypot(panel.rzut.x.naPiksel(nWezlow(i)) - mx, panel.rzut.y.naPiksel(v) - my);
        if (d < odleglosc)
          [najblizszy, odleglosc] = [i, d];
      }
    }
  }
  if (najblizszy >= 0) {
    wybierz(najblizszy);
    ustaw(najblizszy);
  }
}

// The panel's words said again, in the language now in force.
export function powtorzZbieznosc() {
  if (panel.teksty === null)
    return;
  pokazOpis();
  pokazLegendeFormy();
  wybierz(panel.wybrany);
}

export function podlaczZbieznosc() {
  // For scripts: the panel's numbers, its marks and where set i is drawn.
  strona.zbieznosc = { panel, punkt };
  const c = el('zbieznosc');
  c.addEventListener('keydown', klawisz);
  c.addEventListener('click', klik);
  c.addEventListener('blur', () => wybierz(-1));
  new ResizeObserver(rysujZbieznosc).observe(c);
  for (const pole of ['gen-a', 'gen-b'])
    el(pole).addEventListener('input', zbieznoscPoZmianie);
  // The text behind a button and a hidden block, not in a details element:
  // in Chromium a closed details element anywhere in the document makes each
  // edit of a long node text cost time in proportion to its lines squared
  // (20,000 lines: 14 s to replace them, 33 s to select them all and delete).
  const pokaz = el('zbieznosc-pokaz');
  pokaz.addEventListener('click', () => {
    const rozwiniete = pokaz.getAttribute('aria-expanded') !== 'true';
    pokaz.setAttribute('aria-expanded', String(rozwiniete));
    el('zbieznosc-dane').hidden = !rozwiniete;
  });
}
