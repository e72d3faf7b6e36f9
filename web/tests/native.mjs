// The native programs, run as the end-to-end tests run them: in a fresh
// folder holding the given files, with the given standard input.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// { stdout, stderr, status } of `program` run on files { name: text }.
export function runNative(program, files, stdin = '', args = []) {
  const dir = mkdtempSync(join(tmpdir(), 'interp-native-'));
  try {
    for (const [name, text] of Object.entries(files))
      writeFileSync(join(dir, name), text);
    const r = spawnSync(program, args, { cwd: dir, input: stdin, encoding: 'utf8' });
    return { stdout: r.stdout, stderr: r.stderr, status: r.status };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export const table = (wezly, ppodzialu) =>
  runNative(process.env.INTERP_TABLE, { 'wezly.txt': wezly, 'ppodzialu.txt': ppodzialu });

// interp_accuracy --tabela --funkcja f: the table for another f.
export const tableOf = (wezly, ppodzialu, f) =>
  runNative(process.env.INTERP_ACCURACY, { 'wezly.txt': wezly, 'ppodzialu.txt': ppodzialu }, '',
            ['--tabela', '--funkcja', f]);

// interp_accuracy with the arguments, on the division points given.
export const accuracyOf = (args, ppodzialu) =>
  runNative(process.env.INTERP_ACCURACY, { 'ppodzialu.txt': ppodzialu }, '', args);

export const evaluate = (plik, x) => runNative(process.env.INTERP_EVAL, { 'plik.txt': plik }, x);

export const PROMPT = 'Podaj argument, dla ktorego chcesz wyliczyc wartosc: ';

// A double as the programs print it, C's %g: six significant digits, the
// exponent form outside 1e-4 ... 1e6. A NaN's sign cannot be seen from
// JavaScript, so it is written "nan" and compared without its sign.
export function formatG(v) {
  if (Number.isNaN(v))
    return 'nan';
  if (!Number.isFinite(v))
    return v < 0 ? '-inf' : 'inf';
  if (v === 0)
    return Object.is(v, -0) ? '-0' : '0';
  const [mantissa, exponent] = v.toExponential(5).split('e');
  const e = Number(exponent);
  const trim = (t) => (t.includes('.') ? t.replace(/0+$/, '').replace(/\.$/, '') : t);
  if (e < -4 || e >= 6)
    return `${trim(mantissa)}e${e < 0 ? '-' : '+'}${String(Math.abs(e)).padStart(2, '0')}`;
  return trim(v.toFixed(5 - e));
}

// A double as C's %.3g prints it, as the study's columns are printed.
export function g3(v) {
  if (Number.isNaN(v))
    return 'nan';
  if (v === 0)
    return '0';
  const [mantissa, exponent] = v.toExponential(2).split('e');
  const e = Number(exponent);
  const trim = (t) => (t.includes('.') ? t.replace(/0+$/, '').replace(/\.$/, '') : t);
  if (e < -4 || e >= 3)
    return `${trim(mantissa)}e${e < 0 ? '-' : '+'}${String(Math.abs(e)).padStart(2, '0')}`;
  return trim(v.toFixed(2 - e));
}

// The table's rows as printed: [point, interpolated, reference] texts, a
// NaN without its sign.
export const rows = (stdout) =>
  stdout.trimEnd().split('\n').map((line) => line.trim().split(' ').map((t) => t.replace(/^-nan$/, 'nan')));
