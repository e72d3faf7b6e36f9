// The address: the fragment that holds the page's texts, read when the page
// opens or the fragment changes, and rewritten after each result:
//   #wezly=...&ppodzialu=...&x=...[&widok=x0,x1,y0,y1]
// each value encoded as encodeURIComponent does and read as UTF-8; `widok`,
// the visible p and value ranges, only once the user has moved the view.
// Touches the state (stan.js), the location and the note on a long address.

import { el, przyklad, strona } from './stan.js';
import { zaplanuj } from './zatwierdzenie.js';

// Above this many characters of fragment the address stops holding the
// texts: longer links are cut by browsers and chat programs.
const LIMIT_ADRESU = 32 * 1024;

const KLUCZE_STANU = ['wezly', 'ppodzialu', 'x'];
const KLUCZE_ADRESU = [...KLUCZE_STANU, 'widok'];

// The values the fragment gives. A key that is unknown, repeated, or whose
// value is not valid percent-encoded UTF-8 is ignored.
function czytajFragment(fragment) {
  const stan = {};
  for (const para of fragment.replace(/^#/, '').split('&')) {
    const rownosc = para.indexOf('=');
    const klucz = rownosc < 0 ? para : para.slice(0, rownosc);
    if (rownosc < 0 || !KLUCZE_ADRESU.includes(klucz) || Object.hasOwn(stan, klucz))
      continue;
    try {
      stan[klucz] = decodeURIComponent(para.slice(rownosc + 1));
    } catch (blad) {
      if (!(blad instanceof URIError))
        throw blad;
    }
  }
  return stan;
}

function zapiszFragment(stan, widok = null) {
  const czesci = KLUCZE_STANU.map((k) => k + '=' + encodeURIComponent(stan[k]));
  if (widok !== null)
    czesci.push('widok=' + [widok.x0, widok.x1, widok.y0, widok.y1].join(','));
  return '#' + czesci.join('&');
}

// The view a `widok` value gives: four finite numbers x0 < x1, y0 < y1, or
// null.
function czytajWidok(tekst) {
  const [x0, x1, y0, y1, ...reszta] = (tekst ?? '').split(',').map((t) => (t.trim() === '' ? NaN : Number(t)));
  const dobre = reszta.length === 0 && [x0, x1, y0, y1].every(Number.isFinite) && x0 < x1 && y0 < y1;
  return dobre ? { x0, x1, y0, y1 } : null;
}

// The address: the texts and the argument, unless they make it too long.
export function zapiszAdres(stan) {
  const fragment = zapiszFragment(stan, strona.widok);
  const zaDlugi = fragment.length > LIMIT_ADRESU;
  history.replaceState(null, '', zaDlugi ? location.pathname + location.search : fragment);
  el('adres').hidden = !zaDlugi;
}

// The state from the address; what it does not give, from the shipped example.
export function pokazStan() {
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
