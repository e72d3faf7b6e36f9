// The read-out under the pointer: the module's line "p=... L=... f=...
// blad=... P=..." at the point under it, or at a table row whose marker it rests
// on (that row then stands out in the table). One question to the worker at
// a time; a newer position replaces one still waiting. The line shown keeps
// the node text it describes: once a result for another text is shown, it
// is asked again at the same point (nieaktualne.js marks it meanwhile).
// Touches the read-out and the table's marked row.

import { zapytajBezPospiechu } from '../stan/liczenie.js';
import { strona } from '../stan/stan.js';

// How close, in CSS pixels, the pointer must come to a row's marker.
const ZASIEG_WIERSZA = 8;

// `pokazany`: the question whose line is shown ({ wezly, p, dokladnie }, with
// the f and the form it was asked for), or null when none is.
export const odczyt = { pytanie: null, czeka: false, wiersz: -1, wyczyszczony: true, pokazany: null };

// The point under pixel px of the scale, to the decimal digits that one
// pixel resolves: the centre of the default view reads 0, not -7.10543e-15.
function wPikselu(skala, px) {
  const naPiksel = Math.abs((skala.d1 - skala.d0) / (skala.p1 - skala.p0));
  const cyfry = Math.max(0, Math.min(20, -Math.floor(Math.log10(naPiksel))));
  return Number(skala.naWartosc(px).toFixed(cyfry)) + 0;
}

// The row whose marker is at (px, py), or -1.
function wierszPod(l, px, py) {
  let najblizszy = -1;
  let odleglosc = ZASIEG_WIERSZA;
  for (const z of l.znaczniki) {
    const r = z.k === undefined ? Infinity : Math.hypot(z.px - px, z.py - py);
    if (r <= odleglosc) {
      najblizszy = z.k;
      odleglosc = r;
    }
  }
  return najblizszy;
}

// Row k of the table stands out (none for -1); the table's text is unchanged.
function podswietlWiersz(k) {
  const tabela = document.getElementById('tabela');
  const linie = tabela.textContent.split(/(?<=\n)/);
  odczyt.wiersz = k;
  if (k < 0 || k >= linie.length) {
    if (tabela.querySelector('mark'))
      tabela.textContent = linie.join('');
    return;
  }
  const znak = document.createElement('mark');
  znak.textContent = linie[k];
  tabela.replaceChildren(linie.slice(0, k).join(''), znak, linie.slice(k + 1).join(''));
  // Scrolled into view within the table only: the page must not move under
  // the pointer.
  const gora = znak.offsetTop;
  if (gora < tabela.scrollTop || gora + znak.offsetHeight > tabela.scrollTop + tabela.clientHeight)
    tabela.scrollTop = gora - tabela.clientHeight / 2;
}

async function zadajOdczyt() {
  if (odczyt.czeka || odczyt.pytanie === null)
    return;
  const { wezly, p, dokladnie } = odczyt.pytanie;
  odczyt.pytanie = null;
  odczyt.czeka = true;
  const { funkcja, forma } = strona;
  const wynik = await zapytajBezPospiechu('odczyt', wezly, p, dokladnie, funkcja, forma);
  odczyt.czeka = false;
  if (odczyt.pytanie === null && !odczyt.wyczyszczony) {
    document.getElementById('odczyt').textContent = wynik.tekst ?? '';
    odczyt.pokazany = wynik.tekst ? { wezly, p, dokladnie, funkcja, forma } : null;
  }
  zadajOdczyt();
  odswiezOdczyt();
}

// Whether the line shown describes another node text, f or form than the
// state's.
export const odczytNieaktualny = () => odczyt.pokazany !== null &&
  (odczyt.pokazany.wezly !== strona.stan.wezly || odczyt.pokazany.funkcja !== strona.funkcja ||
   odczyt.pokazany.forma !== strona.forma);

// Once the result of the state's texts is shown, a line for other texts (or
// another f or form) is asked again at its point for them, or cleared where the new picture no
// longer spans that point.
export function odswiezOdczyt() {
  const s = strona.stan;
  if (!odczytNieaktualny() || odczyt.czeka || odczyt.pytanie !== null || strona.pokazane?.wezly !== s.wezly ||
      strona.lista === null)
    return;
  const { p, dokladnie } = odczyt.pokazany;
  const x = strona.lista.osie.x;
  if (p < Math.min(x.od, x.do) || p > Math.max(x.od, x.do)) {
    schowajOdczyt();
    return;
  }
  odczyt.pytanie = { wezly: s.wezly, p, dokladnie };
  zadajOdczyt();
}

// The read-out at (px, py) of the picture last painted.
export function pokazOdczyt(l, u, wezly, px, py) {
  const k = wierszPod(l, px, py);
  if (k !== odczyt.wiersz)
    podswietlWiersz(k);
  const p = k >= 0 ? l.znaczniki.find((z) => z.k === k).p : wPikselu(u.x, px);
  odczyt.wyczyszczony = false;
  odczyt.pytanie = { wezly, p, dokladnie: k >= 0 };
  zadajOdczyt();
}

export function schowajOdczyt() {
  odczyt.pytanie = null;
  odczyt.wyczyszczony = true;
  odczyt.pokazany = null;
  document.getElementById('odczyt').textContent = '';
  podswietlWiersz(-1);
}
