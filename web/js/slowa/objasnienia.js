// What the page says about what it shows, from a result of the worker: the
// largest errors (#bledy), the Lebesgue constant (#lebesgue) and which part
// of the error dominates (#przewaga), why rows are not numbers (#przyczyna),
// the error column and the table's columns,
// f, P and the errors at the argument (#wynik-obok), the note on a decimal
// comma, the picture's description, the texts for printing, and one polite
// announcement once a drag or an edit ends. Every number here is a text the
// module formatted; the page only counts rows and compares. Touches those
// elements and reads the state (stan.js).

import { zaplanuj } from '../stan/plan.js';
import { najwiekszySkonczony } from './przewaga.js';
import { PRZYCZYNA } from '../robotnik/kody.js';
import { strona } from '../stan/stan.js';
import { slowo } from './slowa.js';

// The words of a row's cause that is not a number, by its code's name
// (kody.js); undefined for a code that is none of them.
const NAZWY_PRZYCZYN = new Map(Object.entries(PRZYCZYNA).filter(([, kod]) => kod !== PRZYCZYNA.brak)
  .map(([nazwa, kod]) => [kod, nazwa]));
export const przyczynaKodu = (kod) =>
  (NAZWY_PRZYCZYN.has(kod) ? slowo(`przyczyna.kod.${NAZWY_PRZYCZYN.get(kod)}`) : undefined);

// The parts are said to cancel where the total stays below this share of
// the largest: the total takes f at the point itself, the parts at the point
// rounded to float, and that alone may move it by a millionth.
const ZNOSZA_SIE = 0.99;

// After an edit, the announcement waits this long for the next keystroke.
const CISZA_EDYCJI = 1000;  // ms

export const objasnienia = {
  opis: '',           // the picture's description, also drawn in a saved PNG
  etykieta: '',       // the canvas's description of the result: opis and the comparison's
  stanWykresu: '',    // node count and largest errors, for a saved PNG
  czeka: false,       // an edit or a drag has ended: announce what it leads to
  zegar: 0,
};

// "28 z 52 wierszy: ..." for each cause that occurs, or '' when every row is
// a number.
function zdaniePrzyczyny(przyczyny) {
  const ile = new Map();
  for (const kod of przyczyny)
    if (kod !== 0)
      ile.set(kod, (ile.get(kod) ?? 0) + 1);
  return [...ile.keys()].sort().map(
      (kod) => slowo('przyczyna.wiersze', { ile: ile.get(kod), wszystkie: przyczyny.length,
                                        przyczyna: przyczynaKodu(kod) ?? slowo('przyczyna.nieznana', { kod }) }))
    .join('; ');
}

// Which of the three parts of the error dominates, compared over the rows
// where L is a number, and why in numbers (each a text the module printed);
// then, where the parts cancel so that the total stays below one of them, a
// sentence saying so. `czesci` and `przewaga` are the result's (przewaga.js).
function zdaniePrzewagi(dane, o, { czesci, przewaga }) {
  // No nodes: L is the empty sum, 0 in every row, and the error is |f|.
  if (dane.wezlyX.length === 0 && !dane.usterka)
    return slowo('przewaga.brakWezlow', { razem: o.teksty.razem });
  if (Object.values(czesci).every((c) => c < 0))
    return slowo('przewaga.brakL');
  // Where L is not a number the rounding error is none; the other two parts
  // still are wherever P is.
  const czesc = czesci.zaokraglenie < 0 ? slowo('przewaga.czescBezZaokraglen')
    : Array.prototype.some.call(dane.bledyZaokraglen, (e) => !Number.isFinite(e))
    ? slowo('przewaga.czescGdzieLiczba') : '';
  const t = o.teksty;
  const dlaczego = {
    interpolacja: () => slowo('przewaga.interpolacja', { czesc, interpolacja: t.interpolacja, dane: t.dane,
                                                     zaokraglenie: t.zaokraglenie }),
    dane: () => slowo('przewaga.dane', { czesc, delta: t.delta, lebesgue: o.zeStala ? t.lebesgue : '',
                                     wzmocnienie: o.zeStala ? t.wzmocnienie : '', dane: t.dane }),
    zaokraglenie: () => slowo('przewaga.zaokraglenie', { czesc, zaokraglenie: t.zaokraglenie, dane: t.dane,
                                                     interpolacja: t.interpolacja }),
  }[przewaga]();
  const razem = najwiekszySkonczony(dane.bledy);
  const znosza = !czesc && razem >= 0 && razem < ZNOSZA_SIE * czesci[przewaga]
    ? slowo('przewaga.znoszaSie', { razem: t.razem })
    : '';
  return dlaczego + znosza;
}

// The table's text with each number in a box of its own, for the columns
// to line up; the element's text stays exactly the program's.
function ulozTabele(tabela, tekst) {
  const czesci = document.createDocumentFragment();
  // split with a capturing group keeps every character: the numbers (with
  // their trailing spaces) at odd places, what lies between at even ones.
  tekst.split(/([^ \n]+ *)/).forEach((czesc, i) => {
    if (i % 2 === 0) {
      if (czesc !== '')
        czesci.append(czesc);
    } else {
      const s = document.createElement('span');
      s.className = 'pole';
      s.textContent = czesc;
      czesci.append(s);
    }
  });
  tabela.replaceChildren(czesci);
}

// The note under the argument on a decimal comma: "12,5" is read as 12.
export function pokazUwagePrzecinka(argument) {
  ustaw('argument-przecinek', uwagaPrzecinka(argument));
}

// "12,5": the program reads 12 and stops at the comma.
function uwagaPrzecinka(argument) {
  const m = /^(\s*[+-]?\d+),(\d)/.exec(argument);
  if (!m)
    return '';
  const przeczytane = m[1].trim();
  const kropka = argument.replace(',', '.').trim();
  return slowo('argument.przecinek', { przeczytane, kropka });
}

function ustaw(id, tekst) {
  const e = document.getElementById(id);
  if (e.textContent !== tekst)
    e.textContent = tekst;
}

// f, P and the errors at the argument as interp_eval reads it, beside its
// result; empty when it fails or is still being computed.
export function pokazWynikObok(punkt) {
  ustaw('wynik-obok', punkt ? slowo('argument.obok', { f: punkt.f, P: punkt.P, interpolacja: punkt.interpolacja,
                                                       dane: punkt.dane, zaokraglenie: punkt.zaokraglenie }) : '');
}

// Called once a result is shown (wynik.js).
export function pokazObjasnienia(wynik) {
  const { objasnienia: o, dane, tabela } = wynik;
  const stan = strona.stan;
  const wezly = dane.wezlyX.length;
  const nieLiczby = o ? Array.prototype.filter.call(o.przyczyny, (k) => k !== 0).length : 0;
  const bledy = o ? `interpolacja=${o.teksty.interpolacja} dane=${o.teksty.dane} ` +
                    `zaokraglenie=${o.teksty.zaokraglenie} razem=${o.teksty.razem} nie_liczby=${nieLiczby}` : '';
  ustaw('bledy', bledy);
  for (const linia of document.querySelectorAll('.bledy'))
    linia.hidden = !bledy;
  ustaw('lebesgue', !o ? '' : o.zeStala ? `lebesgue=${o.teksty.lebesgue}`
    : slowo('lebesgue.doWezlow', { n: o.najwiecejDlaStalej }));
  ustaw('przewaga', o ? zdaniePrzewagi(dane, o, wynik.przewaga) : '');
  const przyczyna = o ? zdaniePrzyczyny(o.przyczyny) : '';
  ustaw('przyczyna', przyczyna);
  ulozTabele(document.getElementById('tabela'), tabela.tekst ?? '');
  ustaw('kolumna-bledu', o && tabela.tekst ? o.kolumna : '');
  document.querySelector('.tabela-przewijana').hidden = !tabela.tekst;
  ustaw('druk-wezly', stan.wezly);
  ustaw('druk-ppodzialu', stan.ppodzialu);

  objasnienia.stanWykresu = o ? slowo('wykres.stan', { wezly, bledy }) : '';
  objasnienia.opis = o
    ? slowo('wykres.opis', { wezly, wiersze: dane.punkty.length, bledy, nieLiczby, przyczyna })
    : slowo('wykres.opisBezTabeli', { komunikat: tabela.komunikat ?? '' });
  objasnienia.etykieta = objasnienia.opis;
  document.getElementById('wykres').setAttribute('aria-label', objasnienia.opis);
}

// The announcement waiting for an edit, a drag, an undo or a new argument,
// made once what is shown is the state's (nieaktualne.js): the value, the
// program's message, the largest errors and why rows are not numbers.
export function oglosJesliCzeka() {
  if (!objasnienia.czeka)
    return;
  objasnienia.czeka = false;
  const tekst = (id) => document.getElementById(id).textContent;
  const bledy = tekst('bledy');
  ustaw('ogloszenie', [tekst('wynik'), tekst('komunikat'), bledy && slowo('ogloszenie.bledy', { bledy }),
                       tekst('przyczyna')].filter(Boolean).join('. '));
}

// What the change just made leads to is to be announced, once, by a commit
// once what is shown is the state's.
export function zapowiedz() {
  objasnienia.czeka = true;
  zaplanuj({ slowa: true });
}

// The same once typing, or keys pressed one after another, pause.
export function zapowiedzPoCiszy() {
  clearTimeout(objasnienia.zegar);
  objasnienia.zegar = setTimeout(zapowiedz, CISZA_EDYCJI);
}

export function podlaczObjasnienia() {
  const el = (id) => document.getElementById(id);
  el('wykres').addEventListener('pointerup', zapowiedz);
  for (const id of ['wezly', 'ppodzialu', 'argument'])
    el(id).addEventListener('input', zapowiedzPoCiszy);
  for (const przycisk of document.querySelectorAll('[data-przyklad]'))
    przycisk.addEventListener('click', zapowiedz);
  el('generator').addEventListener('submit', zapowiedz);
  for (const wybor of document.querySelectorAll('input[data-plik]'))
    wybor.addEventListener('change', zapowiedz);
}
