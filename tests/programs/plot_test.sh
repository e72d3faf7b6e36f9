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

# shellcheck source=../check.sh
source "$(dirname "$0")/../check.sh"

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

  # A new file's mode under the umask, as any program gives it.
  check "$name: the picture's mode follows the umask" '[ "$(stat -c %a "$dir/ok/wykres.png")" = "$(printf %o $((0666 & ~$(umask))))" ]'
  (cd "$dir/ok" && umask 077 && env "$variable=$program" bash "$script" prywatny.png)
  check "$name: a private umask, a private picture" '[ "$(stat -c %a "$dir/ok/prywatny.png")" = 600 ]'
  rm -f "$dir/ok/prywatny.png"

  # gnuplot that fails after starting the image (ARG1 is its third argument).
  (cd "$dir/ok" && PATH="$fake_gnuplot:$PATH" env "$variable=$program" bash "$script" wykres.png 2>"$dir/fake.err")
  status=$?
  check "$name fails when gnuplot fails" '[ $status -ne 0 ] && grep -qx "$name: gnuplot zakonczyl sie bledem" "$dir/fake.err"'
  check "$name leaves nothing when gnuplot fails" '[ -z "$(ls -A "$dir/ok" | grep -v -e wezly.txt -e ppodzialu.txt -e wykres.png)" ]'
  check "$name keeps the picture when gnuplot fails" '[ "$(png_size "$dir/ok/wykres.png")" = "$size" ]'

  (cd "$dir/ok" && PATH=/nonexistent /bin/bash "$script" inny.png 2>"$dir/nognuplot.err")
  status=$?
  check "$name fails without gnuplot" '[ $status -ne 0 ] && [ ! -e "$dir/ok/inny.png" ]'
  check "$name says gnuplot is missing" 'grep -q "brak programu gnuplot" "$dir/nognuplot.err"'

  (cd "$dir/ok" && env "$variable=$dir/missing" bash "$script" inny.png 2>"$dir/noprogram.err")
  status=$?
  check "$name fails without $program_name" '[ $status -ne 0 ] && [ ! -e "$dir/ok/inny.png" ]'
  check "$name says $program_name is missing" 'grep -q "nie znaleziono $program_name" "$dir/noprogram.err"'
}

fake_gnuplot=$work/fake_gnuplot
mkdir "$fake_gnuplot"
printf '#!/bin/sh\nprintf nie >"$3"\nexit 1\n' >"$fake_gnuplot/gnuplot"
chmod +x "$fake_gnuplot/gnuplot"

check_script plot_table INTERP_TABLE "$table" 0000044c00000384        # 1100x900
check_script plot_accuracy INTERP_ACCURACY "$accuracy" 0000044c00000258 # 1100x600

# Descriptions, file names and folders are data: whatever they hold, nothing
# runs and the picture is drawn.
descriptions=(
  'a"; system("touch pwned"); print "'
  '`touch pwned`'
  '9 wezlow "Czebyszewa"'
  'ukosnik \ i \" w srodku'
  "@ARG1 \$HOME %s %d 'apostrof'"
  'Węzły Czebyszewa: źdźbło'
)
odd_dir="$work/folder z 'apostrofem\" i \`touch pwned\`"
mkdir -p "$odd_dir"
cp "$source_dir/examples/wezly.txt" "$source_dir/examples/ppodzialu.txt" "$odd_dir/"
for i in "${!descriptions[@]}"; do
  out="obraz $i '\"\$(touch pwned).png"
  (cd "$odd_dir" && INTERP_TABLE=$table bash "$source_dir/scripts/plot_table.sh" "$out" "${descriptions[$i]}" 2>"$work/odd.err")
  status=$?
  check "plot_table draws description $i: ${descriptions[$i]}" '[ $status -eq 0 ] && [ ! -s "$work/odd.err" ] && [ "$(png_size "$odd_dir/$out")" = 0000044c00000384 ]'
done
(cd "$odd_dir" && INTERP_ACCURACY=$accuracy bash "$source_dir/scripts/plot_accuracy.sh" "dokladnosc '\"\`touch pwned\`.png" 2>"$work/odd.err")
status=$?
check "plot_accuracy draws in an odd folder under an odd name" '[ $status -eq 0 ] && [ ! -s "$work/odd.err" ] && [ "$(png_size "$odd_dir/dokladnosc '"'"'\"\`touch pwned\`.png")" = 0000044c00000258 ]'
check "no description, file name or folder ran a command" '[ -z "$(find "$work" "$PWD" -maxdepth 3 -name pwned)" ]'

# Without a description the title counts the nodes: pairs of numbers as the
# programs read them, however the file spreads them over lines. gnuplot gets
# the title's text as ARG2, its fourth argument; this one records it and
# draws.
recording_gnuplot=$work/recording_gnuplot
mkdir "$recording_gnuplot"
printf '#!/bin/sh\nprintf "%%s\\n" "$4" >>"%s"\nexec "%s" "$@"\n' "$work/titles" "$(command -v gnuplot)" \
  >"$recording_gnuplot/gnuplot"
chmod +x "$recording_gnuplot/gnuplot"
node_files=(
  '0 1 1 3 2 2'
  $'0 1-1 3 2 2 7\n'
  $'\xef\xbb\xbf0 1\r\n1 3\r\n2 2\r\n'
  $'0\n1 1\n3\n\n'
  $'\n\n'
)
expected_counts=(3 3 3 2 0)
mkdir "$work/title"
cp "$source_dir/examples/ppodzialu.txt" "$work/title/"
for i in "${!node_files[@]}"; do
  printf '%s' "${node_files[$i]}" >"$work/title/wezly.txt"
  rm -f "$work/titles"
  (cd "$work/title" && PATH="$recording_gnuplot:$PATH" INTERP_TABLE=$table bash "$source_dir/scripts/plot_table.sh" wykres.png 2>"$work/title.err")
  status=$?
  check "plot_table titles node file $i with its node count, ${expected_counts[$i]}: got $(cat "$work/titles" 2>/dev/null)" \
    '[ $status -eq 0 ] && [ ! -s "$work/title.err" ] && [ "$(cat "$work/titles")" = "liczba wezlow: ${expected_counts[$i]}" ]'
done

# The data behind the pictures' markers.
name=plot_test
# shellcheck source=../../scripts/plot_common.sh
source "$source_dir/scripts/plot_common.sh"
"$accuracy" --dane "$source_dir/examples/ppodzialu.txt" >"$work/dokladnosc.txt"
check "the float products overflow from 25 equally spaced and 27 Chebyshev nodes" '[ "$(overflow_counts "$work/dokladnosc.txt")" = "$(printf "przepelnienie_rownoodlegle = 25\nprzepelnienie_czebyszew = 27")" ]'
mkdir "$work/split"
printf '%s\n' '1 -nan 0.5 ' '2 0.5 0.5 ' '3 0.25 0.5 ' '4 inf -1 ' '5 -0.5 -0.502 ' >"$work/split/tabela.txt"
split_errors "$work/split/tabela.txt" "$work/split"
check "rows whose value is not finite go to the foot" '[ "$(cat "$work/split/nieskonczone.txt")" = "$(printf "1\n4")" ]'
check "rows of zero error go to the foot" '[ "$(cat "$work/split/zerowe.txt")" = 2 ]'
check "the other rows with their errors" '[ "$(cat "$work/split/bledy.txt")" = "$(printf "3 0.25\n5 0.002")" ]'
check "the foot a decade below the smallest error" 'grep -qx "podloga = 10\*\*(floor(log10(0.002)) - 1)" "$work/split/zakres.gp"'

finish "plot scripts"
