#!/usr/bin/env bash
# The plot script end to end: the shipped example becomes a whole PNG; a
# failing interp_table or a missing gnuplot fails cleanly and leaves any
# earlier image as it was.
#   plot_test.sh INTERP_TABLE SOURCE_DIR
# Each check is a condition in single quotes, evaluated when it is checked.
# shellcheck disable=SC2016,SC2034
set -uo pipefail
table=$1
source_dir=$2
script=$source_dir/scripts/plot_table.sh
command -v gnuplot >/dev/null || { echo "gnuplot not installed: skipped"; exit 77; }

failures=0
check() {
  if ! eval "$2"; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shipped example renders to a 1100x700 PNG, silently.
mkdir "$work/ok"
cp "$source_dir/examples/wezly.txt" "$source_dir/examples/ppodzialu.txt" "$work/ok/"
(cd "$work/ok" && INTERP_TABLE=$table bash "$script" wykres.png 2>"$work/ok.err")
status=$?
check "renders the example" '[ $status -eq 0 ] && [ ! -s "$work/ok.err" ]'
check "writes a PNG" '[ "$(head -c 8 "$work/ok/wykres.png" | od -An -tx1 | tr -d " \n")" = 89504e470d0a1a0a ]'
check "of 1100x700" '[ "$(od -An -j16 -N8 -tx1 "$work/ok/wykres.png" | tr -d " \n")" = 0000044c000002bc ]'

# interp_table refuses the nodes: the script says so and keeps the old image.
mkdir "$work/bad"
printf '0 1\n2 x\n' >"$work/bad/wezly.txt"
cp "$source_dir/examples/ppodzialu.txt" "$work/bad/"
echo old >"$work/bad/wykres.png"
(cd "$work/bad" && INTERP_TABLE=$table bash "$script" wykres.png 2>"$work/bad.err")
status=$?
check "fails with interp_table" '[ $status -ne 0 ]'
check "passes on interp_table's message" 'grep -qx "interp_table: wezly.txt:2:3: niepoprawna liczba \"x\"" "$work/bad.err"'
check "names the failure" 'grep -qx "plot_table: interp_table zakonczyl sie bledem" "$work/bad.err"'
check "keeps the old image" '[ "$(cat "$work/bad/wykres.png")" = old ]'
check "leaves no partial file" '[ -z "$(ls -A "$work/bad" | grep -v -e wezly.txt -e ppodzialu.txt -e wykres.png)" ]'

# Without gnuplot on PATH.
(cd "$work/ok" && PATH=/nonexistent /bin/bash "$script" inny.png 2>"$work/nognuplot.err")
status=$?
check "fails without gnuplot" '[ $status -ne 0 ] && [ ! -e "$work/ok/inny.png" ]'
check "says gnuplot is missing" 'grep -q "brak programu gnuplot" "$work/nognuplot.err"'

echo "plot_table: $failures failed"
[ "$failures" -eq 0 ]
