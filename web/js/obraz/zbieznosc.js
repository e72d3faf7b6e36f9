// The panel of the error against n: for n = 2 ... 60 and both families on
// the generator's interval, at the state's points, the largest errors of
// interp_accuracy's study (computed by the module in the worker, one n a
// call, so that the worker stays free for the state between them), drawn on
// a log axis, with their text as interp_accuracy --dane prints it. The state
// is marked when it is one of the sets; a set clicked, or chosen from the
// keyboard, becomes the state. Recomputed when the points or the interval
// change (each commit tells it, and the interval's fields as they are
// typed), never while a node moves. Touches its own elements, and the state
// through generator.js and zmiany.js.

import { wygenerowane } from '../stan/generator.js';
import { zapytajBezPospiechu } from '../stan/liczenie.js';
import { PRZYCZYNY } from '../slowa/objasnienia.js';
import { KOLOR, KRESKI } from './rysunek.js';
import { podzialkaLog, skala } from './skale.js';
import { el, strona } from '../stan/stan.js';
import { liczba9, planGeneratora, tekstWezlow } from '../stan/wezly.js';
import { zmien } from '../stan/zmiany.js';

const OD = 2;
const DO = 60;
const ILE = DO - OD + 1;  // sets of a family; set i is family i / ILE, n = OD + i % ILE
const RODZAJE = ['rownoodlegle', 'czebyszew'];
const NAZWY = ['rownoodlegle', 'Czebyszewa'];
// The parts drawn, as the lower panel draws them: colour and dash, and their
// column among the 11 numbers of a set.
const CZESCI = [['interpolacja', 1], ['dane', 2], ['zaokraglenie', 3], ['blad', 4]];
const POLE = 11;
// The column of the bound shown for the interpolation error where its
// computed value is its rounding (NaN where the value is known).
const OGRANICZENIE = 9;
// The column of the largest distance of a point from its nearest abscissa.
const OD_WEZLOW = 10;
// Points this close to the nodes, against the interval's width, make the
// curves dip: there P_f is f, or nearly.
const TUZ_OBOK = 1e-6;

const panel = {
  a: null, b: null, p: null, f: null,  // what the numbers stand for (f: its formula)
  liczby: null, linie: null,  // 11 numbers and the text's line of each set
  teksty: null,  // the generator's node text of each set -> its index
  wezly: null, biezacy: -1, wybrany: -1, rzut: null,
};

const rodzina = (i) => Math.floor(i / ILE);
const nWezlow = (i) => OD + (i % ILE);
const liczba = (i, kolumna) => panel.liczby[i * POLE + kolumna];
// The interpolation error known only from above.
const ograniczenie = (i) => Number.isFinite(liczba(i, OGRANICZENIE));
// Where a part is drawn: its value, or the bound standing for it.
const rysowana = (i, k) => (k === 1 && ograniczenie(i) ? liczba(i, OGRANICZENIE) : liczba(i, k));

// The first set of family r with rows that are not numbers, or -1.
function pierwszyNan(r) {
  for (let i = r * ILE; i < (r + 1) * ILE; ++i)
    if (liczba(i, 6) > 0)
      return i;
  return -1;
}

// Where set i is drawn: its total error, or where that is not a number, its
// interpolation error.
function punkt(i) {
  const c = liczba(i, 4) > 0 && Number.isFinite(liczba(i, 4)) ? 4 : 1;
  return [panel.rzut.x.naPiksel(nWezlow(i)), panel.rzut.y.naPiksel(Math.max(rysowana(i, c), panel.rzut.y.d0))];
}

function znacznik(ctx, r, x, y, w) {
  ctx.beginPath();
  if (r === 0)
    ctx.arc(x, y, w / 2, 0, 2 * Math.PI);
  else
    ctx.rect(x - w / 2, y - w / 2, w, w);
}

// "At most this": a bar at the bound with an arrow down from it.
function ograniczenieZGory(ctx, x, y) {
  ctx.beginPath();
  ctx.moveTo(x - 4, y);
  ctx.lineTo(x + 4, y);
  ctx.moveTo(x, y);
  ctx.lineTo(x, y + 9);
  ctx.moveTo(x - 3, y + 6);
  ctx.lineTo(x, y + 9);
  ctx.lineTo(x + 3, y + 6);
  ctx.stroke();
}

function rysuj() {
  if (panel.liczby === null)
    return;
  const c = el('zbieznosc');
  const skala2 = window.devicePixelRatio || 1;
  const [W, H] = [c.clientWidth, c.clientHeight];
  c.width = Math.round(W * skala2);
  c.height = Math.round(H * skala2);
  const ctx = c.getContext('2d');
  ctx.setTransform(skala2, 0, 0, skala2, 0, 0);
  let [min, max] = [Infinity, 0];
  for (let i = 0; i < 2 * ILE; ++i) {
    for (const [, k] of CZESCI) {
      const v = rysowana(i, k);
      if (v > 0 && Number.isFinite(v))
        [min, max] = [Math.min(min, v), Math.max(max, v)];
    }
  }
  if (!(max > 0))
    [min, max] = [1e-8, 1];
  const x = skala(OD - 1, DO + 1, 58, W - 10);
  const y = skala(10 ** Math.floor(Math.log10(min)), 10 ** Math.ceil(Math.log10(max)), H - 36, 8, true);
  panel.rzut = { x, y };
  ctx.font = '12px system-ui, sans-serif';
  ctx.fillStyle = KOLOR.tekst;
  ctx.lineWidth = 1;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'middle';
  for (const e of podzialkaLog(y.d0, y.d1, Math.max(2, Math.floor(H / 28)))) {
    ctx.strokeStyle = KOLOR.siatka;
    ctx.beginPath();
    ctx.moveTo(x.p0, y.naPiksel(10 ** e));
    ctx.lineTo(x.p1, y.naPiksel(10 ** e));
    ctx.stroke();
    ctx.fillText(`1e${e}`, x.p0 - 4, y.naPiksel(10 ** e));
  }
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  for (let n = 10; n <= DO; n += W < 500 ? 20 : 10)
    ctx.fillText(String(n), x.naPiksel(n), y.p0 + 4);
  ctx.fillText('liczba wezlow n', (x.p0 + x.p1) / 2, y.p0 + 19);
  ctx.strokeStyle = KOLOR.osie;
  ctx.strokeRect(x.p0, y.p1, x.p1 - x.p0, y.p0 - y.p1);
  // From the first n whose rows are not all numbers: a dashed line, the
  // family's marker and the cause.
  ctx.textAlign = 'left';
  for (let r = 0; r < 2; ++r) {
    const i = pierwszyNan(r);
    if (i < 0)
      continue;
    const px = x.naPiksel(nWezlow(i));
    ctx.strokeStyle = KOLOR.osie;
    ctx.setLineDash([4, 4]);
    ctx.beginPath();
    ctx.moveTo(px, y.p0);
    ctx.lineTo(px, y.p1);
    ctx.stroke();
    ctx.setLineDash([]);
    znacznik(ctx, r, px + 8, y.p1 + 10 + 16 * r, 7);
    ctx.fillStyle = KOLOR.tekst;
    r === 0 ? ctx.fill() : ctx.stroke();
    ctx.textBaseline = 'middle';
    ctx.fillText(`od n = ${nWezlow(i)}: nan`, px + 14, y.p1 + 10 + 16 * r);
  }
  for (let r = 0; r < 2; ++r) {
    for (const [nazwa, k] of CZESCI) {
      ctx.strokeStyle = ctx.fillStyle = KOLOR[nazwa];
      ctx.lineWidth = 1.5;
      ctx.setLineDash(KRESKI[nazwa]);
      ctx.beginPath();
      // A bound is no value: the line stops at it.
      let dalej = false;
      for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
        const v = liczba(i, k);
        const ok = v > 0 && Number.isFinite(v) && !(k === 1 && ograniczenie(i));
        if (ok)
          dalej ? ctx.lineTo(x.naPiksel(nWezlow(i)), y.naPiksel(v)) : ctx.moveTo(x.naPiksel(nWezlow(i)), y.naPiksel(v));
        dalej = ok;
      }
      ctx.stroke();
      ctx.setLineDash([]);
      for (let i = r * ILE; i < (r + 1) * ILE; ++i) {
        const v = rysowana(i, k);
        if (k === 1 && ograniczenie(i)) {
          ograniczenieZGory(ctx, x.naPiksel(nWezlow(i)), y.naPiksel(v));
        } else if (v > 0 && Number.isFinite(v)) {
          znacznik(ctx, r, x.naPiksel(nWezlow(i)), y.naPiksel(v), 5);
          r === 0 ? ctx.fill() : ctx.stroke();
        }
      }
    }
  }
  for (const [i, kolor, w] of [[panel.biezacy, KOLOR.f, 14], [panel.wybrany, KOLOR.wybrany, 20]]) {
    if (i >= 0) {
      ctx.strokeStyle = kolor;
      ctx.lineWidth = 2.5;
      znacznik(ctx, 0, ...punkt(i), w);
      ctx.stroke();
    }
  }
}

// A set's words: its family, n, its numbers as the text gives them, and why
// rows are not numbers.
function opisZbioru(i, zBiezacym = true) {
  const [, ...v] = panel.linie[i].split(' ');
  const nie = liczba(i, 6);
  return `${NAZWY[rodzina(i)]}, n = ${nWezlow(i)}: interpolacja ${v[0]}, dane ${v[1]}, zaokraglenia ${v[2]}, ` +
    `calkowity ${v[3]}, stala Lebesgue'a ${v[4]}` +
    (nie > 0 ? `; ${nie} wierszy nie jest liczba (zaokraglenia i calkowity z pozostalych): ` +
      `${PRZYCZYNY[liczba(i, 7)] ?? ''}` : '') +
    (zBiezacym && i === panel.biezacy ? ' (biezacy stan)' : '');
}

// The sets whose every point lies on a node or next to one (52 equally
// spaced nodes at the shipped points: 40 on nodes, 12 a float unit away):
// there P_f is f or nearly, so the interpolation and data errors dip.
function zdaniaNaWezlach() {
  const zdania = [];
  const szerokosc = Number(panel.b) - Number(panel.a);
  for (let i = 0; i < 2 * ILE; ++i) {
    if (liczba(i, OD_WEZLOW) < TUZ_OBOK * szerokosc) {
      zdania.push(`Przy n = ${nWezlow(i)} (${NAZWY[rodzina(i)]}) kazdy punkt tabeli lezy w wezle albo tuz obok ` +
        '(blizej niz milionowa czesc przedzialu): tam P_f jest rowny f albo prawie, wiec bledy interpolacji ' +
        'i danych spadaja, stad dolek krzywych przy tym n.');
    }
  }
  return zdania;
}

// Runge's phenomenon, where the panel's numbers show it: from n = 11 to
// n = 21 the largest interpolation error of equally spaced nodes grows while
// that of Chebyshev nodes falls, each a value the study knows (no bound in
// its place) over rows that are all numbers. The sentence gives the four.
const RUNGE_N = [11, 21];
function zdanieRungego() {
  const zbior = (r, n) => r * ILE + n - OD;
  const v = (r, n) => liczba(zbior(r, n), 1);
  const znany = (r, n) => Number.isFinite(v(r, n)) && !Number.isFinite(liczba(zbior(r, n), OGRANICZENIE)) &&
    liczba(zbior(r, n), 6) === 0;
  const [m, n] = RUNGE_N;
  if (![0, 1].every((r) => znany(r, m) && znany(r, n)) || !(v(0, n) > v(0, m) && v(1, n) < v(1, m)))
    return [];
  const t = (r, k) => `n = ${k}: ${panel.linie[zbior(r, k)].split(' ')[1]}`;
  return [`Zjawisko Rungego: dla wezlow rownoodleglych najwiekszy blad interpolacji rosnie z n (${t(0, m)}, ` +
    `${t(0, n)}), a dla wezlow Czebyszewa maleje (${t(1, m)}, ${t(1, n)}).`];
}

function pokazOpis() {
  const zdania = [0, 1].map((r) => {
    let najlepszy = -1;
    // Among the sets whose every row is a number: the others' total leaves
    // rows out.
    for (let i = r * ILE; i < (r + 1) * ILE; ++i)
      if (liczba(i, 6) === 0 && liczba(i, 4) > 0 && (najlepszy < 0 || liczba(i, 4) < liczba(najlepszy, 4)))
        najlepszy = i;
    const nan = pierwszyNan(r);
    return `Wezly ${NAZWY[r]}: najmniejszy blad calkowity, gdy kazdy wiersz jest liczba, ` +
      `${panel.linie[najlepszy]?.split(' ')[4] ?? 'brak'}` +
      (najlepszy >= 0 ? ` przy n = ${nWezlow(najlepszy)}` : '') +
      (nan >= 0 ? `; od n = ${nWezlow(nan)} wiersze nie sa liczbami (${PRZYCZYNY[liczba(nan, 7)] ?? ''}).` : '.');
  });
  el('zbieznosc-opis').textContent = [...zdania, ...zdanieRungego(), ...zdaniaNaWezlach()].join(' ') +
    (panel.biezacy >= 0 ? ` Biezacy stan: ${opisZbioru(panel.biezacy, false)}.` : ' Biezacy stan nie jest zadnym z tych zbiorow.');
}

function napis(tekst) {
  el('zbieznosc-komunikat').textContent = tekst;
}

// The study for the interval's texts a, b, the points p and the formula f,
// then the generator's text of every set, for marking the state.
async function przelicz(a, b, p, f) {
  // The old picture stays, dimmed, until the new one is drawn.
  Object.assign(panel, { a, b, p, f, liczby: null, linie: null, teksty: null, wezly: null, biezacy: -1, wybrany: -1 });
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
    return blad(plan.blad);
  const od = performance.now();
  const liczby = new Float64Array(2 * ILE * POLE);
  for (let n = OD; n <= DO; ++n) {
    const w = await zapytajBezPospiechu('zbieznosc', p, Number(a), Number(b), n, n, 1, f);
    if (!aktualne())
      return;
    if (!w.liczby)
      return blad(w.komunikat ?? '');
    liczby.set(w.liczby.subarray(0, POLE), (n - OD) * POLE);
    liczby.set(w.liczby.subarray(POLE), (ILE + n - OD) * POLE);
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
  const wartosciF = krzywa.liczby.subarray(0, xs.length);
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
  rysuj();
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
    rysuj();
  }
}

// Told of every commit and of the generator's interval typed: the study
// again when what it stands for changed, else the state's mark.
export function zbieznoscPoZmianie() {
  const [a, b, p, f] = [el('gen-a').value, el('gen-b').value, strona.stan.ppodzialu, strona.funkcja];
  if (a !== panel.a || b !== panel.b || p !== panel.p || f !== panel.f)
    przelicz(a, b, p, f);
  else
    sprawdzStan();
}

function wybierz(i) {
  panel.wybrany = i;
  el('zbieznosc-wybor').textContent = i < 0 ? '' : opisZbioru(i) + '. Enter ustawia ten zbior wezlow.';
  rysuj();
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

export function podlaczZbieznosc() {
  // For scripts: the panel's numbers, its marks and where set i is drawn.
  strona.zbieznosc = { panel, punkt };
  const c = el('zbieznosc');
  c.addEventListener('keydown', klawisz);
  c.addEventListener('click', klik);
  c.addEventListener('blur', () => wybierz(-1));
  new ResizeObserver(rysuj).observe(c);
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
