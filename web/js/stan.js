// The page's state: the two texts and the argument, exactly as given (a
// textarea would turn CR LF into LF, so the texts live here and the
// textareas only show them), and the address fragment that holds them:
//   #wezly=...&ppodzialu=...&x=...
// each value encoded as encodeURIComponent does and read as UTF-8.
'use strict';

const KLUCZE_STANU = ['wezly', 'ppodzialu', 'x'];

// The values the fragment gives. A key that is unknown, repeated, or whose
// value is not valid percent-encoded UTF-8 is ignored.
function czytajFragment(fragment) {
  const stan = {};
  for (const para of fragment.replace(/^#/, '').split('&')) {
    const rownosc = para.indexOf('=');
    const klucz = rownosc < 0 ? para : para.slice(0, rownosc);
    if (rownosc < 0 || !KLUCZE_STANU.includes(klucz) || Object.hasOwn(stan, klucz))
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

function zapiszFragment(stan) {
  return '#' + KLUCZE_STANU.map((k) => k + '=' + encodeURIComponent(stan[k])).join('&');
}
