// The address: the fragment that holds the page's texts and switches, read
// when the page opens or the fragment changes, and rewritten after each
// result:
//   #dlugosci=W,P,X,R&wezly=...&ppodzialu=...&x=...[&f=...][&P=0][&S=1][&lambda=1][&omega=1][&porownaj=1[&druga=R,A,B]][&forma=F][&widok=x0,x1,y0,y1][&jezyk=en]
// each value encoded as encodeURIComponent does and read as UTF-8. `dlugosci`
// comes first, so that a link cut short (by a mail program, a chat) keeps it:
// the lengths of the three texts and of the rest of the fragment after it,
// by which the page knows such a link and says so instead of showing what is
// left as if it were whole. `f`: the formula of f, when it is not the
// built-in one, inside the part whose length R gives; it is read by the
// module, and a bad one opens the built-in f with a message. `P=0`: the exact polynomial hidden; `S=1`: the
// error axis kept at one range across states; `lambda=1`: the Lebesgue
// function shown; `omega=1`: the node polynomial |omega(x)| shown; `porownaj=1`: the other node family drawn beside the
// state's, `druga` that family and its interval as the generator's fields
// gave them (the receiver's fields would give another); `forma`, another
// form of the polynomial shown beside the programs' (barycentryczna, newton,
// double; absent for none, and an unknown one opens none with a note); `widok`, the
// visible p and value ranges, once the user has moved the view; `jezyk`, the
// page's language, once a link or the user chose it (a value the page does
// not know opens Polish). An address
// without `dlugosci` (written by hand) is taken as it is. Touches the state
// (stan.js) and its switches, rendered into their checkboxes, the location
// and the notes on the address.

import { formaZLinku, ustawForme } from '../slowa/forma.js';
import { INNA, opcjePorownania } from '../slowa/porownanie.js';
import { el, pokazPrzelaczniki, przyklad, strona, WZOR_WBUDOWANY } from './stan.js';
import { bladWzoru, pokazFunkcje, ustawFunkcje } from '../wejscie/funkcja.js';
import { zaplanuj } from './plan.js';
import { pokazWPolu } from './zmiany.js';
import { jezykPrzegladarki, jezykZLinku, ustawJezykStrony } from '../slowa/jezyk.js';
import { slowo } from '../slowa/slowa.js';

// Above this many characters of fragment the address stops holding the
// texts: longer links are cut by browsers and chat programs.
const LIMIT_ADRESU = 32 * 1024;

const KLUCZE_STANU = ['wezly', 'ppodzialu', 'x'];
const KLUCZE_ADRESU = ['dlugosci', ...KLUCZE_STANU, 'f', 'P', 'S', 'lambda', 'omega', 'porownaj', 'druga', 'forma',
                       'widok', 'jezyk'];
const NAZWY_PLIKOW = { wezly: 'wezly.txt', ppodzialu: 'ppodzialu.txt', x: 'argument' };

// The values the fragment gives. A key that is unknown, repeated, or whose
// value is not valid percent-encoded UTF-8 is ignored; of such a value (a
// link cut inside an escape) `doszlo` keeps how many characters arrived
// whole. `reszta` is the length of what follows a leading `dlugosci` key.
function czytajFragment(fragment) {
  const stan = {};
  const pary = fragment.replace(/^#/, '').split('&');
  for (const para of pary) {
    const rownosc = para.indexOf('=');
    const klucz = rownosc < 0 ? para : para.slice(0, rownosc);
    if (rownosc < 0 || !KLUCZE_ADRESU.includes(klucz) || Object.hasOwn(stan, klucz))
      continue;
    const wartosc = para.slice(rownosc + 1);
    const tekst = zdekoduj(wartosc);
    if (tekst !== null)
      stan[klucz] = tekst;
    else
      (stan.doszlo ??= {})[klucz] = zdekoduj(bezUcietejKoncowki(wartosc))?.length ?? 0;
  }
  if (pary[0].startsWith('dlugosci='))
    stan.reszta = pary.slice(1).join('&').length;
  return stan;
}

// The text a value encodes, or null when it is not valid percent-encoded
// UTF-8.
function zdekoduj(wartosc) {
  try {
    return decodeURIComponent(wartosc);
  } catch (blad) {
    if (!(blad instanceof URIError))
      throw blad;
    return null;
  }
}

// A value cut inside an escape ("%0" of "%0A", or "%E2%88" of the three
// escapes of a minus sign) without what the cut left of that character:
// what arrived whole.
function bezUcietejKoncowki(wartosc) {
  let bez = wartosc.replace(/%[0-9A-Fa-f]?$/, '');
  // A character of up to four bytes, cut after its first escapes.
  for (let k = 0; k < 3 && zdekoduj(bez) === null && /%[0-9A-Fa-f]{2}$/.test(bez); ++k)
    bez = bez.slice(0, -3);
  return bez;
}

// The fragment for the texts of `stan`, the view (null: framed), the
// switches and f's formula (`funkcja`, the built-in one when not given); `porownaj` is the comparison compared ({ rodzaj, a, b }, as
// opcjePorownania gives it) or null.
export function zapiszFragment(stan, widok, { pokazP, stalaSkala, pokazLambda, pokazOmega = false, porownaj,
                                               funkcja = WZOR_WBUDOWANY, forma = 'brak', jezyk = null }) {
  const czesci = KLUCZE_STANU.map((k) => k + '=' + encodeURIComponent(stan[k]));
  if (funkcja !== WZOR_WBUDOWANY)
    czesci.push('f=' + encodeURIComponent(funkcja));
  if (!pokazP)
    czesci.push('P=0');
  if (stalaSkala)
    czesci.push('S=1');
  if (pokazLambda)
    czesci.push('lambda=1');
  if (pokazOmega)
    czesci.push('omega=1');
  if (porownaj)
    czesci.push('porownaj=1', 'druga=' + encodeURIComponent([porownaj.rodzaj, porownaj.a, porownaj.b].join(',')));
  if (forma !== 'brak')
    czesci.push('forma=' + forma);
  if (widok !== null)
    czesci.push('widok=' + [widok.x0, widok.x1, widok.y0, widok.y1].join(','));
  if (jezyk !== null)
    czesci.push('jezyk=' + jezyk);
  const reszta = czesci.join('&');
  const dlugosci = [...KLUCZE_STANU.map((k) => stan[k].length), reszta.length];
  return `#dlugosci=${dlugosci.join(',')}&${reszta}`;
}

// Why the fragment is not the whole link its `dlugosci` describes, in words,
// or '' when it is whole (or says nothing of its length).
function opisUciecia(z) {
  if (z.dlugosci === undefined)
    return '';
  const dlugosci = z.dlugosci.split(',').map(Number);
  // A value cut inside an escape is no valid text, but it arrived all but
  // its last character.
  const doszlo = (k) => z[k]?.length ?? z.doszlo?.[k] ?? 0;
  const ciete = KLUCZE_STANU.flatMap((k, i) => (z[k]?.length === dlugosci[i] ? []
    : [slowo('adres.ucietyPlik', { plik: NAZWY_PLIKOW[k], doszlo: doszlo(k), dlugosc: dlugosci[i] })]));
  if (ciete.length === 0 && z.reszta === dlugosci[3])
    return '';
  return slowo('adres.uciety', { ciete });
}

// The view a `widok` value gives: four finite numbers x0 < x1, y0 < y1, or
// null.
function czytajWidok(tekst) {
  const [x0, x1, y0, y1, ...reszta] = (tekst ?? '').split(',').map((t) => (t.trim() === '' ? NaN : Number(t)));
  const dobre = reszta.length === 0 && [x0, x1, y0, y1].every(Number.isFinite) && x0 < x1 && y0 < y1;
  return dobre ? { x0, x1, y0, y1 } : null;
}

// The comparison a `druga` value gives: a family and two numbers, or null.
function czytajDruga(tekst) {
  const [rodzaj, a, b, ...reszta] = (tekst ?? '').split(',');
  const liczba = (t) => t !== undefined && t.trim() !== '' && Number.isFinite(Number(t));
  return Object.hasOwn(INNA, rodzaj ?? '') && liczba(a) && liczba(b) && reszta.length === 0 ? { rodzaj, a, b } : null;
}

// The address: the texts, the argument and the switches, unless they make it
// too long.
export function zapiszAdres(stan) {
  const { pokazP, stalaSkala, pokazLambda, pokazOmega } = strona.przelaczniki;
  const fragment = zapiszFragment(stan, strona.widok, { pokazP, stalaSkala, pokazLambda, pokazOmega,
                                                        porownaj: opcjePorownania(),
                                                        funkcja: strona.funkcja, forma: strona.forma,
                                                        jezyk: strona.jezykWybrany ? strona.przelaczniki.jezyk : null });
  const zaDlugi = fragment.length > LIMIT_ADRESU;
  history.replaceState(null, '', zaDlugi ? location.pathname + location.search : fragment);
  el('adres').hidden = !zaDlugi;
}

// The link's formula of f, read by the module before any state is computed:
// f of it, or the built-in f with a message about it.
function czytajFunkcje(wzor, proby = 3) {
  if (wzor === undefined || wzor === WZOR_WBUDOWANY) {
    ustawFunkcje(WZOR_WBUDOWANY);
    return;
  }
  strona.funkcjaWToku = true;
  // Asked once the page's start has readied the worker.
  Promise.resolve().then(() => bladWzoru(wzor)).then((blad) => {
    // No answer: the worker that was asked was replaced.
    if (blad === undefined && proby > 1) {
      czytajFunkcje(wzor, proby - 1);
      return;
    }
    strona.funkcjaWToku = false;
    if (blad === null) {
      ustawFunkcje(wzor);
    } else if (blad) {
      el('funkcja').value = wzor;
      pokazFunkcje(blad, 'funkcja.wLinku');
    }
    zaplanuj({ przelicz: true });
  });
}

// The fragment last read, whose note on a cut link a change of language
// says again.
let ostatniFragment = {};

export function powtorzUwageLinku() {
  el('link-uciety').textContent = opisUciecia(ostatniFragment);
}

// The state from the address; what it does not give, or all of it when the
// link was cut, from the shipped example.
export function pokazStan() {
  const z = czytajFragment(location.hash);
  ostatniFragment = z;
  // The language first, which the notes below are said in: a link's, else
  // the one chosen before (a lesson's link holds none), else the browser's.
  const jezyk = jezykZLinku(z.jezyk);
  strona.jezykWybrany ||= jezyk !== undefined;
  const wLocie = jezyk ?? (strona.jezykWybrany ? strona.przelaczniki.jezyk : jezykPrzegladarki());
  ustawJezykStrony(wLocie, wLocie !== strona.przelaczniki.jezyk);
  const uciety = opisUciecia(z);
  const caly = uciety === '' ? z : {};
  el('link-uciety').textContent = uciety;
  el('link-uciety').hidden = uciety === '';
  strona.stan = {
    wezly: caly.wezly ?? przyklad('wezly'),
    ppodzialu: caly.ppodzialu ?? przyklad('ppodzialu'),
    x: caly.x ?? '12.5',
  };
  czytajFunkcje(caly.f);
  strona.widok = czytajWidok(caly.widok);
  strona.dopasuj = true;
  Object.assign(strona.przelaczniki, { pokazP: caly.P !== '0', stalaSkala: caly.S === '1',
                                       pokazLambda: caly.lambda === '1', pokazOmega: caly.omega === '1',
                                       porownaj: caly.porownaj === '1' });
  pokazPrzelaczniki();
  const { forma, uwaga } = formaZLinku(caly.forma);
  ustawForme(forma, uwaga);
  // The family compared and its interval are the sender's, for these texts,
  // whatever the generator's fields here show (porownanie.js); the fields
  // show them too until the nodes' own set is known.
  const druga = strona.przelaczniki.porownaj ? czytajDruga(caly.druga) : null;
  strona.druga = druga && { ...druga, wezly: strona.stan.wezly };
  if (druga)
    [el('gen-rodzaj').value, el('gen-a').value, el('gen-b').value] = [INNA[druga.rodzaj], druga.a, druga.b];
  pokazWPolu('wezly', strona.stan.wezly);
  pokazWPolu('ppodzialu', strona.stan.ppodzialu);
  el('argument').value = strona.stan.x;
  zaplanuj({ przelicz: true });
}
