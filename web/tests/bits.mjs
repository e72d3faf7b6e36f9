// What the tests that compare the module's bits with a native program's
// share: node text written as a node file gives it, doubles as the bits the
// native helpers read and print, points spread over an interval, and one run
// of a native helper over all the cases.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// A float as a node file gives it: its shortest text, the sign of a zero kept.
const text = (v) => (Object.is(v, -0) ? '-0' : String(v));
export const nodeText = (nodes) => nodes.map(([x, y]) => `${text(x)} ${text(y)}\n`).join('');
const hex = (bits) => bits.toString(16).padStart(16, '0');
export const bitsOf = (doubles) => Array.from(new BigUint64Array(Float64Array.from(doubles).buffer), hex);

// n points spread over [od, do].
export const spread = (od, doo, n) => Array.from({ length: n }, (_, k) => od + ((doo - od) * k) / (n - 1));

// The lines the native helper `program` prints for the cases ({ wezly, xs }
// each, written to a node file and a points file), split into words.
export function nativeLines(program, cases) {
  const dir = mkdtempSync(join(tmpdir(), 'interp-bits-'));
  try {
    const files = cases.flatMap(({ wezly, xs }, i) => {
      writeFileSync(join(dir, `${i}.wezly`), wezly);
      writeFileSync(join(dir, `${i}.punkty`), bitsOf(xs).join('\n'));
      return [join(dir, `${i}.wezly`), join(dir, `${i}.punkty`)];
    });
    const r = spawnSync(program, files, { encoding: 'utf8', maxBuffer: 1 << 28 });
    assert.equal(r.status, 0, r.stderr);
    return r.stdout.trimEnd().split('\n').map((line) => line.split(' '));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
