// The page's state: the two texts and the argument, exactly as given (a
// textarea would turn CR LF into LF, so the texts live here and the
// textareas only show them), and the address fragment that holds them:
//   #wezly=...&ppodzialu=...&x=...[&widok=x0,x1,y0,y1]
// each value encoded as encodeURIComponent does and read as UTF-8; `widok`,
// the visible p and value ranges, only once the user has moved the view.
'use strict';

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
