// The picture's display list under node, built by the page's own scripts on
// the page's module: what is drawn and where, against values found without
// the page (the node text parsed here, f evaluated here, the native
// programs' output).
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { policz } from '../js/robotnik/krokiStanu.js';
import { drugaRodzina } from '../js/robotnik/drugaRodzina.js';
import { lista } from '../js/obraz/lista.js';
import { uklad } from '../js/obraz/uklad.js';
import { utworzModul } from '../js/robotnik/modul.js';
import { maluj } from '../js/obraz/rysunek.js';
import { KOLOR } from '../js/obraz/wyglad.js';
import { liczba9, planGeneratora } from '../js/stan/wezly.js';
import { evaluate, formatG, PROMPT, rows, table } from './native.mjs';

const example = (name) => readFileSync(join(process.env.INTERP_EXAMPLES, name), 'utf8');
const points = example('ppodzialu.txt');

let modul;
before(async () => (modul = await utworzModul(readFileSync(process.env.INTERP_WASM))));

// The display list of the texts on an 1000 x 700 canvas.
function picture(wezly, ppodzialu = points) {
  const { dane } = policz(modul, { wezly, ppodzialu, x: '0' });
  return lista(dane, uklad(1000, 700, dane));
}

const f = (p) => 2 * Math.exp((-p * p) / 489) - 1;
const floats = (text) => text.trim().split(/\s+/).filter(Boolean).map(Number).map(Math.fround);
const markers = (l, rodzaj) => l.znaczniki.filter((z) => z.rodzaj === rodzaj);

// The pixel of v on an axis of the list, by the axis' own ends.
function pixel(axis, v) {
  const [p0, p1] = axis.piksele;
  const t = axis.log ? Math.log10 : (u) => u;
  return p0 + ((t(v) - t(axis.od)) / (t(axis.do) - t(axis.od))) * (p1 - p0);
}
const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1e-6, `${what}: ${a} against ${b}`);

const nodeSets = [
  ['the main example', example('wezly.txt')],
  ['9 Chebyshev nodes', example('czebyszew/wezly.txt')],
  ['nodes out of order, on one line', '3 -0.5 -7 0.25 1.5 2 0.125 -1'],
];
for (const [name, wezly] of nodeSets) {
  test(`${name}: the nodes sit where the text puts them`, () => {
    const l = picture(wezly);
    const values = floats(wezly);
    const nodes = markers(l, 'wezel');
    assert.equal(nodes.length, values.length / 2);
    nodes.forEach((z, i) => {
      assert.deepEqual([z.i, z.x, z.y], [i, values[2 * i], values[2 * i + 1]]);
      near(z.px, pixel(l.osie.x, z.x), `node ${i} px`);
      near(z.py, pixel(l.osie.y, z.y), `node ${i} py`);
    });
  });
}

test('f is the reference function, and L its samples as interp_eval computes them', () => {
  const wezly = example('wezly.txt');
  const l = picture(wezly);
  const curve = (name) => l.krzywe.find((k) => k.nazwa === name);
  const [fc, Lc] = [curve('f'), curve('L')];
  assert.ok(fc.x.length >= 300);
  fc.x.forEach((p, k) => {
    assert.ok(Math.abs(fc.y[k] - f(p)) <= 1e-15, `f(${p}) = ${fc.y[k]}, not ${f(p)}`);
    near(fc.py[k], pixel(l.osie.y, fc.y[k]), `f at ${p}`);
  });
  assert.deepEqual(Lc.x, fc.x);
  for (let k = 0; k < Lc.x.length; k += 23) {
    const e = evaluate(wezly, String(Math.fround(Lc.x[k])));
    assert.equal(e.stdout.slice(PROMPT.length), `W podanym punkcie wartosc funkcji wynosi: ${formatG(Lc.y[k])}\n`);
  }
});

// Every row's markers against the native table's row: the point, L and f as
// printed, the error |L - f| of those values, and where each mark stands.
function assertRowsAsNative(l, wezly, ppodzialu) {
  const native = rows(table(wezly, ppodzialu).stdout);
  const errors = [...markers(l, 'blad'), ...markers(l, 'zero'), ...markers(l, 'nieskonczony')];
  assert.equal(errors.length, 52);
  const foot = l.osie.blad.stopa;
  for (const z of errors) {
    assert.deepEqual([formatG(z.p), formatG(z.L), formatG(z.f)], native[z.k], `row ${z.k}`);
    assert.equal(Object.is(z.blad, Math.abs(z.L - z.f)) || Number.isNaN(z.blad), true);
    const kind = !Number.isFinite(z.L) ? 'nieskonczony' : z.L === z.f ? 'zero' : 'blad';
    assert.equal(z.rodzaj, kind, `row ${z.k}`);
    near(z.px, pixel(l.osie.x, z.p), `row ${z.k} px`);
    near(z.py, kind === 'blad' ? pixel(l.osie.blad, z.blad) : foot, `row ${z.k} py`);
  }
  for (const z of markers(l, 'wiersz')) {
    assert.equal(formatG(z.L), native[z.k][1]);
    near(z.py, pixel(l.osie.y, z.L), `row ${z.k} in the upper panel`);
  }
}

const rowCases = [
  ['the main example', example('wezly.txt'), points],
  ['25 equally spaced nodes: rows that overflow', null, points],
  ['a single node: a zero error at p = 0', '0 1', points],
  ['points in another order', example('czebyszew/wezly.txt'),
   points.trim().split(/\s+/).reverse().join('\n')],
];
for (const [name, given, ppodzialu] of rowCases) {
  test(`${name}: the error panel holds the native rows`, () => {
    const wezly = given ?? Array.from({ length: 25 }, (_, k) => {
      const x = -50 + (100 * k) / 24;
      return `${x} ${f(x)}\n`;
    }).join('');
    assertRowsAsNative(picture(wezly, ppodzialu), wezly, ppodzialu);
  });
}

// The log axis spans the positive finite errors, whatever else the rows
// hold: each error stands at its own height inside the panel, above the
// foot where zero and non-finite errors are marked.
const errorSets = [
  ['zero and ordinary errors', [0, 0.5, 0.003, 0, 2e-7]],
  ['tiny errors', [1e-300, 3e-310, 1e-45, 2e-38]],
  ['huge errors', [1e30, 3e38, 1e300, 0.5]],
  ['not finite among them', [NaN, Infinity, 1e-3, 0, 1e3]],
  ['no positive error', [0, NaN, 0]],
];
// The picture of rows 0, 1, ... whose L is the given error and f is 0.
function errorPicture(bledy) {
  const dane = {
    wezlyX: [], wezlyY: [], punkty: Float64Array.from(bledy, (_, k) => k),
    krzywa: { xs: [0, 1], L: [0, 0], f: [0, 0] },
    wiersze: { L: Float64Array.from(bledy), f: new Float64Array(bledy.length) },
    bledy: Float64Array.from(bledy),
  };
  return lista(dane, uklad(800, 600, dane));
}

for (const [name, bledy] of errorSets) {
  test(`log axis with ${name}`, () => {
    const l = errorPicture(bledy);
    const axis = l.osie.blad;
    const panel = l.panele.dol;
    const finite = bledy.filter((e) => e > 0 && Number.isFinite(e));
    assert.ok(axis.od > 0 && Number.isFinite(axis.od) && axis.do > axis.od, `${axis.od} ... ${axis.do}`);
    if (finite.length > 0) {
      assert.ok(axis.od < Math.min(...finite) && axis.do >= Math.max(...finite));
      assert.ok(axis.ticks.length > 0);
    }
    assert.ok(axis.stopa > panel.y0 && axis.stopa < panel.y1);
    const heights = new Map();
    for (const z of l.znaczniki) {
      if (z.rodzaj === 'blad') {
        assert.ok(z.py >= panel.y0 && z.py < axis.stopa, `${z.blad} at ${z.py}`);
        heights.set(z.blad, z.py);
      } else if (z.rodzaj !== 'wiersz') {
        assert.equal(z.py, axis.stopa);
      }
    }
    assert.equal(new Set(heights.values()).size, new Set(finite).size);
  });
}

// Rows of zero or non-finite error sit in a strip of their own under the log
// axis: below its lowest labelled value and away from every label.
for (const [name, bledy] of errorSets) {
  test(`the strip under the log axis with ${name}`, () => {
    const l = errorPicture(bledy);
    const { stopa, pasek, ticks } = l.osie.blad;
    assert.ok(stopa > pasek.y0 && stopa < pasek.y1 && pasek.y1 <= l.panele.dol.y1);
    for (const t of ticks)
      assert.ok(t.piksel <= pasek.y0 && stopa - t.piksel > 6, `${t.etykieta} at ${t.piksel}`);
    const shown = bledy.some((e) => e > 0 && Number.isFinite(e));
    assert.equal(ticks.length > 0, shown);
    assert.deepEqual(l.napisy.map((n) => n.panel), shown ? [] : ['dol']);
  });
}

test('a fault in the nodes: f alone, no marks, the lower panel in words', () => {
  const l = picture('0 1\n1 3 x\n');
  assert.deepEqual(l.krzywe.map((k) => k.nazwa), ['f']);
  assert.deepEqual([l.znaczniki, l.osie.blad.ticks, l.napisy.map((n) => n.panel)], [[], [], ['dol']]);
});

test('P beside L, hidden by the switch; the total error of each row and its three parts obey the triangle inequality', () => {
  const wezly = example('wezly.txt');
  const { dane } = policz(modul, { wezly, ppodzialu: points, x: '0' });
  const u = uklad(1000, 700, dane);
  const l = lista(dane, u);
  const curve = (name) => l.krzywe.find((k) => k.nazwa === name);
  assert.deepEqual(l.krzywe.map((k) => k.nazwa), ['f', 'P', 'L', 'blad', 'interpolacja', 'dane', 'zaokraglenie']);
  assert.deepEqual(lista(dane, u, { ukryjP: true }).krzywe.map((k) => k.nazwa).includes('P'), false);
  const P = curve('P');
  assert.deepEqual(P.x, curve('f').x);
  // P is the polynomial interp_eval evaluates in float: the same to its
  // rounding (interp_accuracy's 1.61e-6 on the rows) and its 6 printed digits.
  for (let k = 0; k < P.x.length; k += 37) {
    const e = evaluate(wezly, String(Math.fround(P.x[k])));
    const L = Number(e.stdout.slice(PROMPT.length).split(': ')[1]);
    assert.ok(Math.abs(P.y[k] - L) <= 2e-6 + 5e-6 * Math.abs(L), `P(${P.x[k]}) = ${P.y[k]}, interp_eval ${L}`);
  }
  const [total, interpolation, data, rounding] =
    [dane.bledy, dane.bledyInterpolacji, dane.bledyDanych, dane.bledyZaokraglen];
  assert.deepEqual(curve('zaokraglenie').y, Array.from(rounding, (e) => (e > 0 ? e : NaN)));
  assert.deepEqual(curve('dane').y, Array.from(data, (e) => (e > 0 ? e : NaN)));
  // L - f(p) = (L - P) + (P - P_f) + (P_f - f) + (f - f(p)), the parts at
  // p rounded to float as the table rounds it: each of the four magnitudes
  // is at most the sum of the other three and the point's own rounding,
  // give or take f's and P's rounding to double (an ulp of values near 1).
  total.forEach((t, k) => {
    const all = [t, interpolation[k], data[k], rounding[k]];
    assert.ok(all.every(Number.isFinite), `row ${k}`);
    const sum = all.reduce((a, b) => a + b);
    const p = dane.punkty[k];
    const point = Math.abs(f(p) - f(Math.fround(p)));
    assert.ok(all.every((e) => e <= (sum - e + point) * (1 + 1e-12) + 5e-16), `row ${k}: ${all}`);
  });
});

// What the painter hands the canvas, recorded: every point a path goes to.
function painted(l) {
  const points = [];
  const ctx = new Proxy({}, {
    get: (_, name) => name === 'measureText' ? () => ({ width: 10 })
      : name === 'moveTo' || name === 'lineTo' ? (x, y) => points.push({ name, x, y })
      : () => {},
    set: () => true,
  });
  maluj(ctx, l);
  return points;
}

// 40 equally spaced nodes: L and P run far off the panel near the ends.
const runge = Array.from({ length: 40 }, (_, k) => {
  const p = -50 + (100 * k) / 39;
  return `${p} ${Math.fround(f(p))}\n`;
}).join('');
for (const [name, view] of [['framed', undefined], ['zoomed in', { x0: -10, x1: 12, y0: -0.5, y1: 1.5 }]]) {
  test(`the painter keeps every path on the canvas and every segment inside a panel, ${name}`, () => {
    const { dane } = policz(modul, { wezly: runge, ppodzialu: points, x: '49' });
    const l = lista(dane, uklad(1000, 700, dane, view));
    const drawn = painted(l);
    // Across the canvas at most: a curve left to the canvas' clip runs to the
    // list's 1e5 px, which the canvas then dashes all the way.
    for (const { x, y } of drawn)
      assert.ok(y >= -10 && y <= 710 && (view || (x >= -10 && x <= 1010)), `a path to (${x}, ${y})`);
    const reached = new Set(drawn.filter((p) => p.name === 'lineTo').map((p) => `${p.x},${p.y}`));
    let inside = 0;
    for (const k of l.krzywe) {
      const p = l.panele[k.panel];
      const within = (j) => k.px[j] >= p.x0 && k.px[j] <= p.x1 && k.py[j] >= p.y0 && k.py[j] <= p.y1;
      for (let j = 1; j < k.px.length; ++j) {
        if (within(j - 1) && within(j)) {
          ++inside;
          assert.ok(reached.has(`${k.px[j]},${k.py[j]}`), `${k.nazwa}: segment ${j} drawn`);
        }
      }
    }
    assert.ok(inside > 100);
  });
}

// Every stroke the painter makes: its style and the segments of its path.
function strokes(l) {
  const made = [];
  let path = [];
  let at = null;
  const style = { strokeStyle: '', lineDash: [] };
  const ctx = new Proxy({}, {
    get: (_, name) => ({
      measureText: () => ({ width: 10 }),
      beginPath: () => (path = []),
      moveTo: (x, y) => (at = [x, y]),
      lineTo: (x, y) => {
        path.push([...at, x, y]);
        at = [x, y];
      },
      setLineDash: (d) => (style.lineDash = [...d]),
      stroke: () => made.push({ colour: style.strokeStyle, dash: style.lineDash, segments: path }),
    })[name] ?? (() => {}),
    set: (_, name, v) => ((style[name] = v), true),
  });
  maluj(ctx, l);
  return made;
}

const equallySpaced = (n) => Array.from({ length: n }, (_, k) => {
  const p = -50 + (100 * k) / (n - 1);
  return `${p} ${Math.fround(f(p))}\n`;
}).join('');

// interp_accuracy's interpolation error of n equally spaced nodes on
// [-50, 50] at each point's line alone: its value to 3 digits, or the bound
// it prints where the computation leaves no digit of it.
function accuracyAtEach(n, lines) {
  const folder = mkdtempSync(join(tmpdir(), 'interp-wiersz-'));
  try {
    return lines.map((line) => {
      writeFileSync(join(folder, 'punkt.txt'), line + '\n');
      const r = spawnSync(process.env.INTERP_ACCURACY, ['--dane', '--n', String(n), String(n), join(folder, 'punkt.txt')],
                          { encoding: 'utf8' });
      assert.equal(r.status, 0, r.stderr);
      return r.stdout.split('\n').find((l) => l.startsWith(`${n} `)).split(' ')[1];
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// At 45 and 59 equally spaced nodes most rows' interpolation error (about
// 1e-23 and less at 59) is below what double-double resolves there. Such a row's curve
// is cut and its bound drawn as a band, each as interp_accuracy gives it at
// that row alone; a known row is drawn at its value, a node's 0 in no place
// on the log axis. With every row's value known there is no band.
// Each curve in the panel and on the axis its meaning puts it: the values
// of f in the upper panel, the rows' errors on the lower panel's log axis,
// the Lebesgue function on its own axis at the right.
test('each curve in its panel, its pixels on its axis', () => {
  const { dane } = policz(modul, { wezly: example('wezly.txt'), ppodzialu: points, x: '0' }, { lambda: true });
  const l = lista(dane, uklad(1000, 700, dane, undefined, { lebesgue: true }));
  const axes = { f: 'y', P: 'y', L: 'y', blad: 'blad', interpolacja: 'blad', dane: 'blad', zaokraglenie: 'blad',
                 lebesgue: 'lebesgue' };
  assert.deepEqual(l.krzywe.map((k) => k.nazwa).sort(), Object.keys(axes).sort());
  for (const k of l.krzywe) {
    assert.equal(k.panel, axes[k.nazwa] === 'y' ? 'gora' : 'dol', k.nazwa);
    const j = k.y.findIndex(Number.isFinite);
    near(k.py[j], pixel(l.osie[axes[k.nazwa]], k.y[j]), `${k.nazwa} at ${k.x[j]}`);
  }
});

test('the interpolation error is never drawn below what it is computed to: a band under interp_accuracy\'s bound', () => {
  const lines = points.trim().split('\n');
  const seen = { bound: 0, known: 0 };
  for (const n of [45, 59]) {
    const wezly = Array.from(planGeneratora(String(n), 'rownoodlegle', '-50', '50', false).xs,
                             (x) => `${liczba9(x)} ${liczba9(f(x))}\n`).join('');
    const native = accuracyAtEach(n, lines);
    const l = picture(wezly);
    const curve = (name) => l.krzywe.find((k) => k.nazwa === name);
    const [known, band] = [curve('interpolacja'), curve('dnoInterpolacji')];
    native.forEach((t, k) => {
      const row = `n = ${n}, row ${k}, p = ${lines[k]}: ${t}`;
      if (t.startsWith('<')) {
        ++seen.bound;
        assert.equal(band.y[k], Number(t.slice(1)), row);
        assert.ok(Number.isNaN(known.y[k]) && Number.isNaN(known.py[k]), `${row}: ${known.y[k]}`);
      } else {
        seen.known += Number(t) > 0;
        assert.ok(Number.isNaN(band.y[k]), `${row}: ${band.y[k]}`);
        assert.equal(Number(t) === 0 ? 0 : Number(known.y[k].toPrecision(3)), Number(t), row);
      }
    });
  }
  assert.ok(seen.bound >= 60 && seen.known >= 1, JSON.stringify(seen));
  // At 45 nodes the known row 1 stands between a node's 0 and a band: no
  // segment reaches it, so it is a dot of the curve's colour at its pixel.
  const wezly45 = Array.from(planGeneratora('45', 'rownoodlegle', '-50', '50', false).xs,
                             (x) => `${liczba9(x)} ${liczba9(f(x))}\n`).join('');
  const l45 = picture(wezly45);
  const row1 = l45.krzywe.find((k) => k.nazwa === 'interpolacja');
  assert.ok(Number.isFinite(row1.py[1]) && !Number.isFinite(row1.py[0]) && !Number.isFinite(row1.py[2]));
  const dots = [];
  const style = {};
  maluj(new Proxy({}, {
    get: (_, name) => name === 'measureText' ? () => ({ width: 10 })
      : name === 'arc' ? (x, y) => dots.push([style.fillStyle, x, y]) : () => {},
    set: (_, name, v) => ((style[name] = v), true),
  }), l45);
  assert.ok(dots.some(([c, x, y]) => c === KOLOR.interpolacja && x === row1.px[1] && y === row1.py[1]), JSON.stringify(dots));
  assert.equal(picture(example('wezly.txt')).krzywe.some((k) => k.nazwa === 'dnoInterpolacji'), false);
});

// At 41 equally spaced nodes P leaves the panel by orders of magnitude near
// the ends. What is painted of it must follow the polyline of its samples,
// cut at the panel's edge: each painted piece on the line through two
// neighbouring samples' exact pixels (found here from the values and the
// axis' ends), inside the panel, and never running along one of its edges.
test('at 41 equally spaced nodes the curves leaving the panel are cut at its edge', () => {
  const { dane } = policz(modul, { wezly: equallySpaced(41), ppodzialu: points, x: '12.5' });
  const l = lista(dane, uklad(1000, 700, dane));
  const panel = l.panele.gora;
  const P = l.krzywe.find((k) => k.nazwa === 'P');
  const exact = P.x.map((x, j) => [pixel(l.osie.x, x), pixel(l.osie.y, P.y[j])]);
  const height = panel.y1 - panel.y0;
  assert.ok(exact.some(([, y]) => y < panel.y0 - height) && exact.some(([, y]) => y > panel.y1 + height),
            'P runs off the panel by more than its height, up and down');
  const painted = strokes(l).filter((s) => s.colour === KOLOR.P).flatMap((s) => s.segments);
  assert.ok(painted.length > 100);
  // The distance of (x, y) from the line through samples j - 1 and j.
  const off = (j, x, y) => {
    const [[ax, ay], [bx, by]] = [exact[j - 1], exact[j]];
    return Math.abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / Math.hypot(bx - ax, by - ay);
  };
  for (const [x0, y0, x1, y1] of painted) {
    const where = `(${x0}, ${y0})-(${x1}, ${y1})`;
    for (const [x, y] of [[x0, y0], [x1, y1]])
      assert.ok(x >= panel.x0 - 4 && x <= panel.x1 + 4 && y >= panel.y0 - 4 && y <= panel.y1 + 4, where);
    const alongEdge = (a, b, edge) => Math.abs(a - edge) <= 4 && Math.abs(b - edge) <= 4;
    assert.ok(!(alongEdge(x0, x1, panel.x0) || alongEdge(x0, x1, panel.x1)) || Math.abs(y1 - y0) < 2,
              `along a side: ${where}`);
    assert.ok(!(alongEdge(y0, y1, panel.y0) || alongEdge(y0, y1, panel.y1)) || Math.abs(x1 - x0) < 2,
              `along the top or the bottom: ${where}`);
    const j = exact.findIndex(([x], k) => k > 0 && exact[k - 1][0] <= Math.min(x0, x1) + 1e-9 &&
                                             x >= Math.max(x0, x1) - 1e-9);
    assert.ok(j > 0 && off(j, x0, y0) < 1e-6 && off(j, x1, y1) < 1e-6, `off P's samples: ${where}`);
  }
});

// The argument's mark is no curve: its line differs from every curve's in
// colour (far apart in RGB, not a shade of one) and in dash pattern.
test('the argument\'s line differs from every curve in colour and dash', () => {
  const { dane } = policz(modul, { wezly: example('wezly.txt'), ppodzialu: points, x: '12.5' });
  const l = lista(dane, uklad(1000, 700, dane));
  const mark = l.znaczniki.find((z) => z.rodzaj === 'argument');
  const { y0, y1 } = l.panele.gora;
  const made = strokes(l);
  const line = made.find((s) => s.segments.some(([a, b, c, d]) => a === mark.px && c === mark.px &&
                                                                  b === y0 && d === y1));
  assert.ok(line, 'the argument\'s line is painted across the upper panel');
  const full = (c) => (c.length === 4 ? '#' + [...c.slice(1)].map((d) => d + d).join('') : c);
  const rgb = (c) => [1, 3, 5].map((i) => parseInt(full(c).slice(i, i + 2), 16));
  const curves = made.filter((s) => s !== line && Object.values(KOLOR).includes(s.colour) &&
                                    l.krzywe.some((k) => KOLOR[k.nazwa] === s.colour));
  assert.ok(curves.length >= 6);
  for (const c of curves) {
    const distance = Math.hypot(...rgb(line.colour).map((v, i) => v - rgb(c.colour)[i]));
    assert.ok(distance > 60, `${line.colour} against ${c.colour}: ${distance}`);
    assert.notDeepEqual(line.dash, c.dash, `the dash of ${c.colour}`);
  }
});

// lambda(x) = sum |l_i(x)| in double from the float abscissae: for these few
// well-spaced nodes, to about 1e-13 relative.
function lebesgueFunction(xs, x) {
  let sum = 0;
  for (let i = 0; i < xs.length; ++i) {
    let l = 1;
    for (let j = 0; j < xs.length; ++j)
      if (j !== i)
        l *= (x - xs[j]) / (xs[i] - xs[j]);
    sum += Math.abs(l);
  }
  return sum;
}

test('the Lebesgue function on demand: its samples on its own log axis at the right', () => {
  for (const name of ['wezly.txt', 'czebyszew/wezly.txt']) {
    const wezly = example(name);
    const xs = floats(wezly).filter((_, i) => i % 2 === 0);
    const bez = policz(modul, { wezly, ppodzialu: points, x: '0' }).dane;
    assert.ok(!uklad(1000, 700, bez, undefined, { lebesgue: true }).l, `${name}: computed only when asked`);
    const { dane } = policz(modul, { wezly, ppodzialu: points, x: '0' }, { lambda: true });
    assert.ok(!uklad(1000, 700, dane).l, `${name}: drawn only when asked`);
    const u = uklad(1000, 700, dane, undefined, { lebesgue: true });
    const l = lista(dane, u);
    const curve = l.krzywe.find((k) => k.nazwa === 'lebesgue');
    assert.equal(curve.panel, 'dol');
    const axis = l.osie.lebesgue;
    assert.ok(axis.log && axis.od <= Math.min(...curve.y) && axis.do >= Math.max(...curve.y), name);
    // The right axis takes room from the panels, whose right edge moves in.
    assert.ok(l.panele.dol.x1 < lista(dane, uklad(1000, 700, dane)).panele.dol.x1);
    curve.x.forEach((x, k) => {
      const expected = lebesgueFunction(xs, Math.fround(x));
      assert.ok(Math.abs(curve.y[k] - expected) <= 1e-12 * expected, `${name}: lambda(${x}) = ${curve.y[k]}, not ${expected}`);
      near(curve.py[k], pixel(axis, curve.y[k]), `${name}: lambda's pixel at ${x}`);
    });
  }
});

// The other node family beside the state's: n nodes of the family on
// [a, b] by its formula (written here), each value f there to the 9 digits
// the text gives; L at the curve's samples as interp_eval computes it on that
// text, and each row's error from interp_table's rows on it.
const familyX = (rodzaj, n, a, b, k) => (rodzaj === 'czebyszew'
  ? (a + b) / 2 - ((b - a) / 2) * Math.cos(((2 * k + 1) * Math.PI) / (2 * n))
  : a + ((b - a) * k) / (n - 1));
const pointsOn = (a, b) => Array.from({ length: 52 }, (_, k) => (a + ((b - a) * k) / 51).toFixed(6)).join('\n') + '\n';
const familyText = (rodzaj, n, a, b) => Array.from({ length: n }, (_, k) => {
  const x = familyX(rodzaj, n, a, b, k);
  return `${Math.fround(x)} ${Math.fround(f(x))}\n`;
}).join('');
const comparisons = [
  ['9 equally spaced nodes against Chebyshev', example('rownoodlegle/wezly.txt'), points, 'czebyszew', -50, 50],
  ['9 Chebyshev nodes against equally spaced', example('czebyszew/wezly.txt'), points, 'rownoodlegle', -50, 50],
  ['60 equally spaced nodes against Chebyshev on [-2, 3]', familyText('rownoodlegle', 60, -2, 3), pointsOn(-2, 3),
   'czebyszew', -2, 3],
];
const unsigned = (t) => t.replace(/^-nan$/, 'nan');
for (const [name, wezly, ppodzialu, rodzaj, a, b] of comparisons) {
  test(`${name}: the other family's nodes, its L as interp_eval gives it, its errors from interp_table's rows`, () => {
    const { dane } = policz(modul, { wezly, ppodzialu, x: '0' });
    const n = dane.wezlyX.length;
    dane.porownanie = drugaRodzina(modul, { rodzaj, a: String(a), b: String(b) }, ppodzialu, dane);
    const p = dane.porownanie;
    const text = p.wezly.trim().split('\n').map((l) => l.split(' ').map(Number));
    assert.equal(text.length, n);
    text.forEach(([x, y], k) => {
      assert.ok(Math.abs(x - familyX(rodzaj, n, a, b, k)) <= 1e-7 * (b - a), `node ${k}: x = ${x}`);
      assert.ok(Math.abs(y - f(x)) <= 1e-8, `node ${k}: y = ${y}, f = ${f(x)}`);
    });
    const l = lista(dane, uklad(1000, 700, dane));
    const curve = (nazwa) => l.krzywe.find((c) => c.nazwa === nazwa);
    const [above, below] = [curve('porownanie'), curve('bladPorownania')];
    assert.deepEqual([above.panel, below.panel], ['gora', 'dol']);
    for (let k = 0; k < above.x.length; k += 53) {
      const e = evaluate(p.wezly, String(Math.fround(above.x[k])));
      assert.equal(unsigned(e.stdout.slice(PROMPT.length).split(': ')[1].trimEnd()), formatG(above.y[k]),
                   `L(${above.x[k]})`);
    }
    const native = rows(table(p.wezly, ppodzialu).stdout);
    const errors = native.map((_, k) => Math.abs(p.wiersze.L[k] - p.wiersze.f[k]));
    native.forEach((row, k) => {
      assert.deepEqual([formatG(p.wiersze.L[k]), formatG(p.wiersze.f[k])], row.slice(1), `row ${k}`);
      assert.ok(Object.is(below.y[k], errors[k] > 0 ? errors[k] : NaN), `row ${k}: ${below.y[k]}`);
    });
    assert.equal(p.teksty.razem, errors.every(Number.isFinite) ? formatG(Math.max(...errors)) : 'nan');
  });
}

// The other family's L at the state's own dense samples, however many and
// over whatever span (a zoomed view's): the same abscissae, each L as
// interp_eval gives it on the other family's text.
test('the other family at the state\'s dense samples, their count and span, a zoomed view\'s too', () => {
  for (const opcje of [{}, { zakres: [-12.5, 7] }, { gestosc: 301, zakres: [3, 49] }]) {
    const { dane } = policz(modul, { wezly: example('rownoodlegle/wezly.txt'), ppodzialu: points, x: '0' }, opcje);
    const p = drugaRodzina(modul, { rodzaj: 'czebyszew', a: '-50', b: '50' }, points, dane);
    const what = JSON.stringify(opcje);
    assert.equal(p.xs.length, opcje.gestosc ?? dane.krzywa.xs.length, what);
    assert.deepEqual(Array.from(p.xs), Array.from(dane.krzywa.xs), what);
    if (opcje.zakres) {
      assert.ok(Math.abs(p.xs[0] - opcje.zakres[0]) < 1e-9 && Math.abs(p.xs.at(-1) - opcje.zakres[1]) < 1e-9,
                `${what}: ${p.xs[0]} to ${p.xs.at(-1)}`);
    }
    for (const k of [0, 7, p.xs.length - 1]) {
      const e = evaluate(p.wezly, String(Math.fround(p.xs[k])));
      assert.equal(unsigned(e.stdout.slice(PROMPT.length).split(': ')[1].trimEnd()), formatG(p.L[k]),
                   `${what}: L(${p.xs[k]})`);
    }
  }
});

test('more than 60 nodes, or none: a note, and nothing more drawn', () => {
  for (const wezly of [familyText('rownoodlegle', 61, -1, 1), '', '0 1']) {
    const { dane } = policz(modul, { wezly, ppodzialu: points, x: '0' });
    dane.porownanie = drugaRodzina(modul, { rodzaj: 'czebyszew', a: '-1', b: '1' }, points, dane);
    assert.match(dane.porownanie.uwaga, /^Porownanie: /);
    const names = lista(dane, uklad(1000, 700, dane)).krzywe.map((k) => k.nazwa);
    assert.ok(!names.includes('porownanie') && !names.includes('bladPorownania'), names.join());
  }
});

// The picture of rows 0, 1, ... with the given total errors and parts (f 0,
// L the total), on the fixed error scale.
function fixedScalePicture(bledy, czesci = bledy) {
  const dane = {
    wezlyX: [], wezlyY: [], punkty: Float64Array.from(bledy, (_, k) => k),
    krzywa: { xs: [0, 1], L: [0, 0], f: [0, 0] },
    wiersze: { L: Float64Array.from(bledy), f: new Float64Array(bledy.length) },
    bledy: Float64Array.from(bledy),
    bledyInterpolacji: Float64Array.from(czesci), bledyDanych: Float64Array.from(czesci),
    bledyZaokraglen: Float64Array.from(czesci),
  };
  return lista(dane, uklad(800, 600, dane, undefined, { staly: true }));
}

// The fixed axis runs from 1e-10 to 1e2; a total error beyond an end widens
// it to the decade that holds that error, so that its mark stays in the
// panel (by hand: 3e5 lies in the decade up to 1e6, 3e-12 in the one from
// 1e-12).
const fixedScales = [
  ['every error inside', [1e-3, 0.5, 2e-9], [1e-10, 1e2]],
  ['an error at the top exactly', [1e2, 1e-3], [1e-10, 1e2]],
  ['an error beyond the top', [3e5, 1e-3], [1e-10, 1e6]],
  ['an error just beyond the top', [100.5, 1e-3], [1e-10, 1e3]],
  ['an error below the foot', [3e-12, 1e-3], [1e-12, 1e2]],
];
for (const [name, bledy, [od, doo]] of fixedScales) {
  test(`the fixed error scale, ${name}`, () => {
    const l = fixedScalePicture(bledy);
    const axis = l.osie.blad;
    near(Math.log10(axis.od), Math.log10(od), 'foot');
    near(Math.log10(axis.do), Math.log10(doo), 'top');
    for (const z of markers(l, 'blad'))
      assert.ok(z.py >= l.panele.dol.y0 && z.py <= axis.pasek.y0, `${z.blad} at ${z.py}`);
  });
}

// What the painter strokes, with the clip in force for each stroke: the
// last rectangle clipped to, through save and restore.
function clippedStrokes(l) {
  const made = [];
  let path = [];
  let at = null;
  let rect = null;
  let clip = null;
  const saved = [];
  const style = { strokeStyle: '' };
  const ctx = new Proxy({}, {
    get: (_, name) => ({
      measureText: () => ({ width: 10 }),
      beginPath: () => (path = []),
      moveTo: (x, y) => (at = [x, y]),
      lineTo: (x, y) => {
        path.push([...at, x, y]);
        at = [x, y];
      },
      rect: (x, y, w, h) => (rect = { y0: y, y1: y + h }),
      clip: () => (clip = rect),
      save: () => saved.push(clip),
      restore: () => (clip = saved.pop()),
      stroke: () => made.push({ colour: style.strokeStyle, segments: path, clip }),
    })[name] ?? (() => {}),
    set: (_, name, v) => ((style[name] = v), true),
  });
  maluj(ctx, l);
  return made;
}

// On the fixed scale the parts may fall below its foot: their curves end at
// the strip of zero and non-finite rows, where the marks of those rows sit.
test('on the fixed error scale, parts below its foot are cut above the strip', () => {
  const bledy = [1e-3, 2e-3, 1e-2, 5e-3];
  const l = fixedScalePicture(bledy, [1e-13, 1e-14, 1e-3, 1e-15]);
  const { pasek } = l.osie.blad;
  const colours = ['interpolacja', 'dane', 'zaokraglenie'].map((n) => KOLOR[n]);
  const parts = clippedStrokes(l).filter((s) => colours.includes(s.colour) && s.segments.length > 0);
  assert.ok(parts.some((s) => s.segments.some(([, a, , b]) => Math.max(a, b) > pasek.y0)),
            'the parts run below the foot');
  for (const s of parts)
    assert.ok(s.clip !== null && s.clip.y1 <= pasek.y0 + 1e-9, `${s.colour} clipped to ${JSON.stringify(s.clip)}`);
});
