#!/usr/bin/env bash
# What `cmake --install` lays out, where the package and man look for it: the
# programs and commands in bin/, the manual pages in share/man/man1 (found by
# man -M), the page in share/interp with the menu entry that opens it in
# share/applications, and the README and the examples in share/doc/interp.
# From the prefix alone: the installed program on a copy of the installed
# examples prints what the built one prints on the sources' examples, the
# commands draw their pictures there, interp_page hands the installed page to
# xdg-open, and that page, opened in chromium, prints the native table.
#   install_test.sh BUILD_DIR SOURCE_DIR PAGE
# PAGE is the built page, or empty when the build leaves it out.
# shellcheck disable=SC2016
set -uo pipefail
build=$1
source_dir=$2
page=$3
# shellcheck source=../check.sh
source "$(dirname "$0")/../check.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1
status=$?
check "cmake --install succeeds: $(cat "$prefix.log")" '[ $status -eq 0 ]'
rm -f "$prefix.log"

commands=(interp_table interp_eval interp_accuracy interp_plot_table interp_plot_accuracy interp_page)
for program in "${commands[@]}"; do
  check "bin/$program" '[ -x "$prefix/bin/$program" ] && [ -f "$prefix/bin/$program" ]'
  check "share/man/man1/$program.1.gz" '[ -f "$prefix/share/man/man1/$program.1.gz" ]'
  if command -v man >/dev/null; then
    check "man -M finds $program" '[ "$(man -M "$prefix/share/man" -w "$program")" = "$prefix/share/man/man1/$program.1.gz" ]'
  fi
done
doc=$prefix/share/doc/interp
for file in wezly.txt ppodzialu.txt plik.txt wykres.png rownoodlegle/wezly.txt czebyszew/wezly.txt; do
  check "share/doc/interp/examples/$file" 'cmp -s "$source_dir/examples/$file" "$doc/examples/$file"'
done
check "share/doc/interp/README.md.gz" 'cmp -s "$source_dir/README.md" <(gzip -dc "$doc/README.md.gz")'
check "share/doc/interp/web/README.md.gz, where the README's link leads" \
  'cmp -s "$source_dir/web/README.md" <(gzip -dc "$doc/web/README.md.gz")'
check "share/doc/interp/bench/measurements.md.gz, where the README's links lead" \
  'cmp -s "$source_dir/bench/measurements.md" <(gzip -dc "$doc/bench/measurements.md.gz")'
check "share/doc/interp/core/README.md.gz, where the README's links lead" \
  'cmp -s "$source_dir/core/README.md" <(gzip -dc "$doc/core/README.md.gz")'
if [ -n "$page" ]; then
  check "share/interp/interp.html" 'cmp -s "$page" "$prefix/share/interp/interp.html"'
fi
check "nothing the commands need under share/doc" '[ -z "$(find "$doc" -name "*.html" -o -name "*.sh")" ]'

desktop=$prefix/share/applications/interp.desktop
check "share/applications/interp.desktop" '[ -f "$desktop" ]'
check_desktop_entry "$desktop" "$prefix/bin"

# From here on, only the prefix and the system: no build folder on PATH.
installed_path=$prefix/bin:/usr/bin:/bin
cp -r "$doc/examples" "$prefix/mine"
check "the installed interp_table on the installed examples" \
  'diff <(cd "$prefix/mine" && PATH=$installed_path interp_table) <(cd "$source_dir/examples" && "$build/table/interp_table")'
if command -v gnuplot >/dev/null; then
  (cd "$prefix/mine" && PATH=$installed_path interp_plot_table tabela.png "11 wezlow" 2>"$prefix/plot.err")
  status=$?
  check "interp_plot_table draws the installed example: $(cat "$prefix/plot.err")" \
    '[ $status -eq 0 ] && [ ! -s "$prefix/plot.err" ] && [ "$(od -An -j16 -N8 -tx1 "$prefix/mine/tabela.png" | tr -d " \n")" = 0000044c00000384 ]'
  (cd "$prefix/mine" && PATH=$installed_path interp_plot_accuracy dokladnosc.png 2>"$prefix/plot.err")
  status=$?
  check "interp_plot_accuracy draws the installed example: $(cat "$prefix/plot.err")" \
    '[ $status -eq 0 ] && [ ! -s "$prefix/plot.err" ] && [ "$(od -An -j16 -N8 -tx1 "$prefix/mine/dokladnosc.png" | tr -d " \n")" = 0000044c00000258 ]'
else
  echo "note: gnuplot not installed (Debian package gnuplot-nox): the pictures are not drawn"
fi

# interp_page prints the page's path and hands it to xdg-open, here one that
# records what it was given.
mkdir "$prefix/xdg"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$prefix/opened" >"$prefix/xdg/xdg-open"
chmod +x "$prefix/xdg/xdg-open"
printed=$(cd "$prefix/mine" && PATH=$prefix/xdg:$installed_path interp_page 2>"$prefix/page.err")
status=$?
check "interp_page succeeds: $(cat "$prefix/page.err")" '[ $status -eq 0 ] && [ ! -s "$prefix/page.err" ]'
check "interp_page prints the installed page's path: $printed" '[ "$printed" = "$prefix/share/interp/interp.html" ]'
check "interp_page opens that page" '[ "$(cat "$prefix/opened" 2>/dev/null)" = "$printed" ]'
# --help says what it does, in Polish and in English, and opens nothing.
rm -f "$prefix/opened"
help=$(PATH=$prefix/xdg:$installed_path interp_page --help 2>"$prefix/page.err")
status=$?
check "interp_page --help: $status, $(cat "$prefix/page.err")" \
  '[ $status -eq 0 ] && [ ! -s "$prefix/page.err" ] && [ ! -e "$prefix/opened" ]'
check "interp_page --help in Polish and in English: $help" \
  'grep -qx "uzycie: interp_page" <<<"$help" && grep -qx "usage: interp_page" <<<"$help"'
# Without xdg-open, or with one that fails, or given an argument: the path
# still printed where there is one, the reason on standard error, status 1.
mkdir "$prefix/bare" "$prefix/xdg-fails"
ln -s "$(command -v bash)" "$prefix/bare/bash"
printf '#!/bin/sh\nexit 3\n' >"$prefix/xdg-fails/xdg-open"
chmod +x "$prefix/xdg-fails/xdg-open"
for case in "bare|brak programu xdg-open (pakiet Debiana xdg-utils)|" \
  "xdg-fails|xdg-open zakonczyl sie bledem|" "xdg|uzycie: interp_page|extra"; do
  IFS='|' read -r dir reason argument <<<"$case"
  printed=$(PATH=$prefix/$dir:$prefix/bare:$prefix/bin interp_page $argument 2>"$prefix/page.err")
  status=$?
  expected_out=$prefix/share/interp/interp.html
  [ -n "$argument" ] && expected_out=""
  check "interp_page ($dir${argument:+ $argument}) fails with its reason: $status, $(cat "$prefix/page.err")" \
    '[ $status -eq 1 ] && [ "$(cat "$prefix/page.err")" = "interp_page: $reason" ] && [ "$printed" = "$expected_out" ]'
done

# The page where it is installed, in chromium, against the installed program.
if [ -n "$page" ]; then
  bash "$source_dir/web/tests/run.sh" chromium installed.test.mjs "$prefix/share/interp/interp.html" \
    "$(dirname "$page")/web/interp.wasm" "$prefix/bin/interp_table" "$prefix/bin/interp_eval" \
    >"$prefix/browser.log" 2>&1
  status=$?
  if [ $status -eq 77 ]; then
    echo "note: the installed page is not opened in chromium: $(tail -n 1 "$prefix/browser.log")"
  else
    check "the installed page prints the native table: $(tail -n 30 "$prefix/browser.log")" '[ $status -eq 0 ]'
  fi
fi

finish "install"
