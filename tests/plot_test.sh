#!/usr/bin/env bash
# The plot scripts end to end: each renders its picture of the shipped example
# as a whole PNG, silently; a failing or missing program, or a missing
# gnuplot, fails cleanly and leaves any earlier image as it was.
#   plot_test.sh INTERP_TABLE INTERP_ACCURACY SOURCE_DIR
# Each check is a condition in single quotes, evaluated when it is checked.
# shellcheck disable=SC2016,SC2034
set -uo pipefail
table=$1
accuracy=$2
source_dir=$3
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

# png_size FILE: the width and height in the PNG header, as hex.
png_size() {
  od -An -j16 -N8 -tx1 "$1" | tr -d " \n"
}

# check_script NAME VARIABLE PROGRAM SIZE: NAME renders the example to a PNG
# of SIZE (hex width and height) with $VARIABLE=PROGRAM; with files the
# program refuses, it fails, passes the program's message on and keeps the old
# image; without gnuplot, or without the program, it says so.
check_script() {
  local name=$1 variable=$2 program=$3 size=$4
  local script=$source_dir/scripts/$name.sh dir=$work/$name status program_name
  program_name=$(basename "$program")
  mkdir -p "$dir/ok" "$dir/bad"
  cp "$source_dir/examples/wezly.txt" "$source_dir/examples/ppodzialu.txt" "$dir/ok/"
  (cd "$dir/ok" && env "$variable=$program" bash "$script" wykres.png 2>"$dir/ok.err")
  status=$?
  check "$name renders the example" '[ $status -eq 0 ] && [ ! -s "$dir/ok.err" ]'
  check "$name writes a PNG" '[ "$(head -c 8 "$dir/ok/wykres.png" | od -An -tx1 | tr -d " \n")" = 89504e470d0a1a0a ]'
  check "$name: the size of the PNG" '[ "$(png_size "$dir/ok/wykres.png")" = "$size" ]'

  printf '0 1\n2 x\n' >"$dir/bad/wezly.txt"
  printf '0 1\n2 y\n' >"$dir/bad/ppodzialu.txt"
  echo old >"$dir/bad/wykres.png"
  (cd "$dir/bad" && env "$variable=$program" bash "$script" wykres.png 2>"$dir/bad.err")
  status=$?
  check "$name fails with $program_name" '[ $status -ne 0 ]'
  check "$name passes on the message of $program_name" 'grep -q "^$program_name: [a-z]*\.txt:2:3: niepoprawna liczba" "$dir/bad.err"'
  check "$name names the failure" 'grep -qx "$name: $program_name zakonczyl sie bledem" "$dir/bad.err"'
  check "$name keeps the old image" '[ "$(cat "$dir/bad/wykres.png")" = old ]'
  check "$name leaves no partial file" '[ -z "$(ls -A "$dir/bad" | grep -v -e wezly.txt -e ppodzialu.txt -e wykres.png)" ]'

  (cd "$dir/ok" && PATH=/nonexistent /bin/bash "$script" inny.png 2>"$dir/nognuplot.err")
  status=$?
  check "$name fails without gnuplot" '[ $status -ne 0 ] && [ ! -e "$dir/ok/inny.png" ]'
  check "$name says gnuplot is missing" 'grep -q "brak programu gnuplot" "$dir/nognuplot.err"'

  (cd "$dir/ok" && env "$variable=$dir/missing" bash "$script" inny.png 2>"$dir/noprogram.err")
  status=$?
  check "$name fails without $program_name" '[ $status -ne 0 ] && [ ! -e "$dir/ok/inny.png" ]'
  check "$name says $program_name is missing" 'grep -q "nie znaleziono $program_name" "$dir/noprogram.err"'
}

check_script plot_table INTERP_TABLE "$table" 0000044c00000384        # 1100x900
check_script plot_accuracy INTERP_ACCURACY "$accuracy" 0000044c00000258 # 1100x600

echo "plot scripts: $failures failed"
[ "$failures" -eq 0 ]
