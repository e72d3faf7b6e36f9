// The table of the page's words (web/js/slowa/pl.js and any other language
// beside it) against the source that uses it: every key used exists and
// every key is used; each use passes exactly the parameters its entry
// takes; every language has the same keys with the same parameters; and no
// module or static text of the page says in Polish what the table does not.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { SLOWA_ROBOTNIKA } from '../js/slowa/mowa.js';
import { JEZYKI } from '../js/slowa/slowa.js';

const web = join(import.meta.dirname, '..');
const js = join(web, 'js');
const JEZYK_BAZOWY = 'pl';
const pliki = readdirSync(js, { recursive: true }).filter((f) => f.endsWith('.js'))
  .filter((f) => !Object.keys(JEZYKI).some((j) => f === join('slowa', `${j}.js`)));
const zrodla = new Map(pliki.map((f) => [f, readFileSync(join(js, f), 'utf8')]));
const szablon = readFileSync(join(web, 'page', 'interp.html.in'), 'utf8');

// The source's tokens that matter here: string literals (a template's text
// with each ${...} as ${}), each with its offset; comments dropped, and a
// regular expression literal skipped where an expression may start.
function literaly(zrodlo) {
  const wynik = [];
  let i = 0;
  let poprzedni = '';
  const szablonOd = (start) => {
    let tekst = '';
    while (i < zrodlo.length && zrodlo[i] !== '`') {
      if (zrodlo[i] === '\\') {
        tekst += zrodlo.slice(i, i + 2);
        i += 2;
      } else if (zrodlo.startsWith('${', i)) {
        let glebokosc = 1;
        i += 2;
        while (glebokosc > 0) {
          if (zrodlo[i] === '{')
            ++glebokosc;
          else if (zrodlo[i] === '}')
            --glebokosc;
          else if (zrodlo[i] === '`') {
            ++i;
            szablonOd(i);
            continue;
          } else if (zrodlo[i] === "'" || zrodlo[i] === '"') {
            const q = zrodlo[i++];
            const s = i;
            while (zrodlo[i] !== q)
              i += zrodlo[i] === '\\' ? 2 : 1;
            wynik.push({ tekst: zrodlo.slice(s, i), od: s });
          }
          ++i;
        }
        tekst += '${}';
      } else {
        tekst += zrodlo[i++];
      }
    }
    ++i;
    wynik.push({ tekst, od: start, szablon: true });
  };
  while (i < zrodlo.length) {
    const c = zrodlo[i];
    if (zrodlo.startsWith('//', i)) {
      i = zrodlo.indexOf('\n', i);
      if (i < 0)
        break;
    } else if (zrodlo.startsWith('/*', i)) {
      i = zrodlo.indexOf('*/', i) + 2;
    } else if (c === "'" || c === '"') {
      const start = ++i;
      while (zrodlo[i] !== c)
        i += zrodlo[i] === '\\' ? 2 : 1;
      wynik.push({ tekst: zrodlo.slice(start, i), od: start });
      ++i;
      poprzedni = 'a';
    } else if (c === '`') {
      ++i;
      szablonOd(i);
      poprzedni = 'a';
    } else if (c === '/' && (poprzedni === '' || '(,=:[!&|?{};+-*%<>~^'.includes(poprzedni) ||
                             /\breturn\s*$/.test(zrodlo.slice(Math.max(0, i - 8), i)))) {
      // A regular expression: to its unescaped closing slash outside a class.
      let klasa = false;
      for (++i; zrodlo[i] !== '/' || klasa; ++i) {
        if (zrodlo[i] === '\\')
          ++i;
        else if (zrodlo[i] === '[')
          klasa = true;
        else if (zrodlo[i] === ']')
          klasa = false;
      }
      ++i;
      poprzedni = 'a';
    } else {
      if (!/\s/.test(c))
        poprzedni = c;
      ++i;
    }
  }
  return wynik;
}

// The text of the balanced (...) or {...} that opens at `od`.
function nawias(zrodlo, od) {
  const para = { '(': ')', '{': '}' }[zrodlo[od]];
  let glebokosc = 0;
  for (let i = od; i < zrodlo.length; ++i) {
    if (zrodlo[i] === zrodlo[od])
      ++glebokosc;
    else if (zrodlo[i] === para && --glebokosc === 0)
      return zrodlo.slice(od + 1, i);
    else if ("'\"`".includes(zrodlo[i])) {
      const q = zrodlo[i];
      for (++i; zrodlo[i] !== q; ++i)
        if (zrodlo[i] === '\\')
          ++i;
    }
  }
  throw new Error('unbalanced ' + zrodlo.slice(od, od + 40));
}

// The property names of an object literal's text, at its top level.
function nazwyWlasnosci(obiekt) {
  const nazwy = [];
  let glebokosc = 0;
  let poczatek = 0;
  const czesci = [];
  for (let i = 0; i <= obiekt.length; ++i) {
    const c = obiekt[i];
    if (c === undefined || (c === ',' && glebokosc === 0)) {
      czesci.push(obiekt.slice(poczatek, i));
      poczatek = i + 1;
    } else if ('([{'.includes(c)) {
      ++glebokosc;
    } else if (')]}'.includes(c)) {
      --glebokosc;
    } else if ("'\"`".includes(c)) {
      for (++i; obiekt[i] !== c; ++i)
        if (obiekt[i] === '\\')
          ++i;
    }
  }
  for (const czesc of czesci.map((c) => c.trim()).filter(Boolean))
    nazwy.push(/^(\w+)/.exec(czesc)[1]);
  return nazwy.sort();
}

// An entry's parameters: none for a text, the names its function
// destructures for a function.
function parametry(wpis) {
  if (typeof wpis === 'string')
    return [];
  const m = /^\(\{([^}]*)\}\)\s*=>/.exec(wpis.toString());
  assert.ok(m, `an entry's function takes one destructured object: ${wpis.toString().slice(0, 60)}`);
  return m[1].split(',').map((n) => n.trim()).filter(Boolean).sort();
}

const tabela = JEZYKI[JEZYK_BAZOWY];
const klucze = Object.keys(tabela);
const przestrzenie = new Set(klucze.map((k) => k.split('.')[0]));
// A key-shaped literal: a namespace of the table, then dotted names.
const ksztaltKlucza = (t) => /^[a-z]\w*(\.\w+)+$/i.test(t) && przestrzenie.has(t.split('.')[0]) &&
  !/\.(txt|png|js|html)$/.test(t);
// A template key (`rodzina.${rodzaj}`) as the pattern of the keys it may be.
const wzorKlucza = (t) => new RegExp('^' + t.split('${}').map((c) => c.replace(/\./g, '\\.')).join('\\w+') + '$');

// Every use of a key in the source: { klucz, plik, parametry } with
// parametry null where the use passes none.
function uzycia() {
  const wynik = [];
  for (const [plik, zrodlo] of zrodla) {
    const lits = literaly(zrodlo);
    const wArgumencie = new Map();
    // slowo(KEYS, { ... }) and { klucz: KEY, parametry: { ... } }: the keys
    // inside the first argument, the parameters of the object after it.
    for (const m of zrodlo.matchAll(/\bslowo(?:Robotnika)?\(|\{ klucz: /g)) {
      const wywolanie = m[0] !== '{ klucz: ';
      const od = m.index + m[0].length;
      const tekst = wywolanie ? nawias(zrodlo, od - 1) : nawias(zrodlo, m.index);
      let pierwszy = tekst;
      let obiekt = null;
      const poParametrach = wywolanie ? /,\s*\{/.exec(tekst) : /,\s*parametry:\s*\{/.exec(tekst);
      if (poParametrach) {
        pierwszy = tekst.slice(0, poParametrach.index);
        obiekt = nazwyWlasnosci(nawias(tekst, poParametrach.index + poParametrach[0].length - 1));
      }
      for (const l of lits.filter((l) => l.od >= od && l.od < od + pierwszy.length))
        wArgumencie.set(l.od, obiekt ?? []);
    }
    for (const l of lits) {
      const par = wArgumencie.get(l.od) ?? null;
      if (l.szablon && l.tekst.includes('${}') && ksztaltKlucza(l.tekst.replace(/\$\{\}/g, 'x'))) {
        const pasujace = klucze.filter((k) => wzorKlucza(l.tekst).test(k));
        assert.ok(pasujace.length > 0, `${plik}: no key is ${l.tekst}`);
        for (const klucz of pasujace)
          wynik.push({ klucz, plik, parametry: par });
      } else if (!l.tekst.includes('${}') &&
                 (ksztaltKlucza(l.tekst) || (par !== null && /^\w+(\.\w+)+$/.test(l.tekst)))) {
        wynik.push({ klucz: l.tekst, plik, parametry: par });
      }
    }
  }
  for (const m of szablon.matchAll(/data-s(?:-[\w-]+)?="([^"]+)"/g))
    wynik.push({ klucz: m[1], plik: 'interp.html.in', parametry: [] });
  return wynik;
}

test('every key the page uses is in the table, and every key of the table is used', () => {
  const uzyte = uzycia();
  assert.ok(uzyte.length > 150, `${uzyte.length} uses found`);
  for (const u of uzyte)
    assert.ok(Object.hasOwn(tabela, u.klucz), `${u.plik} uses ${u.klucz}, which the table lacks`);
  const nieuzyte = klucze.filter((k) => !uzyte.some((u) => u.klucz === k));
  assert.deepEqual(nieuzyte, [], 'keys no source uses');
});

test('each use of a word passes exactly the parameters its entry takes', () => {
  for (const u of uzycia().filter((u) => Object.hasOwn(tabela, u.klucz))) {
    const oczekiwane = parametry(tabela[u.klucz]);
    // A key named without an object of parameters (a map of keys, a key
    // chosen by a condition) is a plain text.
    assert.deepEqual(u.parametry ?? [], oczekiwane, `${u.plik}: the parameters of ${u.klucz}`);
  }
});

// The modules of the worker's bundle: robotnik.js and all it imports.
function modulyRobotnika() {
  const moduly = new Set();
  const dodaj = (plik) => {
    if (moduly.has(plik))
      return;
    moduly.add(plik);
    for (const [, sciezka] of zrodla.get(plik)?.matchAll(/^import\s[^;]*?from\s+'(\.\.?\/[^']+)';/gms) ?? [])
      dodaj(join(plik, '..', sciezka));
  };
  dodaj('robotnik.js');
  return moduly;
}

test('the worker says only words of its own table, in every language', () => {
  const robotnika = modulyRobotnika();
  assert.ok(robotnika.has(join('robotnik', 'drugaRodzina.js')) && !robotnika.has(join('slowa', 'slowa.js')),
            [...robotnika].join());
  for (const u of uzycia().filter((u) => robotnika.has(u.plik))) {
    for (const [jezyk, slowa] of Object.entries(SLOWA_ROBOTNIKA))
      assert.ok(Object.hasOwn(slowa, u.klucz), `${u.plik} says ${u.klucz}, which the worker's ${jezyk} lacks`);
  }
  assert.deepEqual(Object.keys(SLOWA_ROBOTNIKA).sort(), Object.keys(JEZYKI).sort());
});

test('the static texts are plain texts whose kept elements are in the page', () => {
  for (const [, klucz] of szablon.matchAll(/data-s="([^"]+)"/g)) {
    assert.equal(typeof tabela[klucz], 'string', klucz);
    for (const [, id] of tabela[klucz].matchAll(/\{#([\w-]+)\}/g))
      assert.match(szablon, new RegExp(`id="${id}"`), `${klucz} keeps #${id}`);
  }
});

test('every language has the same keys with the same parameters', () => {
  assert.ok(klucze.length > 150, `${klucze.length} keys`);
  for (const [jezyk, slowa] of Object.entries(JEZYKI)) {
    assert.deepEqual(Object.keys(slowa).sort(), [...klucze].sort(), `the keys of ${jezyk}`);
    for (const k of klucze)
      assert.deepEqual(parametry(slowa[k]), parametry(tabela[k]), `${jezyk}: the parameters of ${k}`);
  }
});

// Literals that are the programs' own words, which the page quotes or
// matches as the programs print them, and so not the page's.
const SLOWA_PROGRAMOW = {
  'robotnik/modul.js': ['interp_eval: plik.txt', 'interp_eval: standardowe wejscie', ': brak pamieci'],
  'wejscie/funkcja.js': ['pusty wzor', 'niepoprawny znak', 'nieznana nazwa', 'brak nawiasu po nazwie funkcji',
                         'brak argumentu', 'brak operatora', 'brak nawiasu zamykajacego',
                         'nawias zamykajacy bez otwierajacego', 'liczba poza zakresem'],
};

// Whether a literal says something in the table's language: two words in a
// row, one of them a word of the table's texts.
const slownik = new Set(Object.values(tabela).flatMap((w) => (typeof w === 'string' ? w : w.toString())
  .toLowerCase().match(/[a-z]{4,}/g) ?? []));
// A selector ('.legenda li[data-rysunek]') names the page's classes, not words.
const mowi = (t) => !/^[.#]/.test(t) && [...t.matchAll(/(?=\b([A-Za-z]{2,}) ([A-Za-z]{2,})\b)/g)]
  .some((m) => slownik.has(m[1].toLowerCase()) || slownik.has(m[2].toLowerCase()));

test('no module says in words what the table does not', () => {
  assert.ok(slownik.size > 300, `${slownik.size} words`);
  for (const [plik, zrodlo] of zrodla) {
    const dozwolone = SLOWA_PROGRAMOW[plik] ?? [];
    const zostale = literaly(zrodlo).map((l) => l.tekst)
      .filter((t) => mowi(t) && !dozwolone.includes(t));
    assert.deepEqual(zostale, [], `${plik}: words outside the table`);
  }
});

test('names are taken from the table, never read back from the page', () => {
  for (const [plik, zrodlo] of zrodla)
    assert.doesNotMatch(zrodlo, /option[^;\n]*\)\.(?:textContent|text|label)\b(?!\s*=)/,
                        `${plik} reads an option's words`);
});

test('no static text of the page is written outside the table', () => {
  const bez = szablon.replace(/<script[\s\S]*?<\/script>|<style>[\s\S]*?<\/style>/g, '');
  const teksty = [...bez.matchAll(/>([^<]+)</g)].map((m) => m[1].trim()).filter(Boolean);
  assert.deepEqual(teksty.filter((t) => mowi(t) || /^[a-z]{4,}$/i.test(t) && slownik.has(t.toLowerCase())), []);
  const atrybuty = [...bez.matchAll(/\s(?:aria-label|alt|title|placeholder)="([^"]*)"/g)].map((m) => m[1]);
  assert.deepEqual(atrybuty, [], 'attributes in words');
});
