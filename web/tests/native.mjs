// The native programs, run as the end-to-end tests run them: in a fresh
// folder holding the given files, with the given standard input.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// { stdout, stderr, status } of `program` run on files { name: text }.
export function runNative(program, files, stdin = '') {
  const dir = mkdtempSync(join(tmpdir(), 'interp-native-'));
  try {
    for (const [name, text] of Object.entries(files))
      writeFileSync(join(dir, name), text);
    const r = spawnSync(program, [], { cwd: dir, input: stdin, encoding: 'utf8' });
    return { stdout: r.stdout, stderr: r.stderr, status: r.status };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export const table = (wezly, ppodzialu) =>
  runNative(process.env.INTERP_TABLE, { 'wezly.txt': wezly, 'ppodzialu.txt': ppodzialu });

export const evaluate = (plik, x) => runNative(process.env.INTERP_EVAL, { 'plik.txt': plik }, x);

export const PROMPT = 'Podaj argument, dla ktorego chcesz wyliczyc wartosc: ';
