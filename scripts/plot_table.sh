#!/usr/bin/env bash
# Renders interp_table's comparison as a PNG: run it in a folder holding
# "wezly.txt" and "ppodzialu.txt"; the image goes to the path given.
#
#   plot_table.sh OUT.png
#
# interp_table is taken from $INTERP_TABLE, else from PATH, else from the
# default build folder. The image is written whole or not at all.
set -euo pipefail

fail() {
  echo "plot_table: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "uzycie: plot_table.sh PLIK.png"
out=$1
command -v gnuplot >/dev/null || fail "brak programu gnuplot (pakiet Debiana gnuplot-nox)"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
table=${INTERP_TABLE:-$(command -v interp_table || echo "$here/../build/table/interp_table")}
[ -x "$table" ] || fail "nie znaleziono interp_table ($table); zbuduj projekt albo ustaw INTERP_TABLE"

work=$(mktemp -d)
partial=""
trap 'rm -rf "$work"; [ -z "$partial" ] || rm -f "$partial"' EXIT

"$table" >"$work/tabela.txt" || fail "interp_table zakonczyl sie bledem"

# The nodes as "x y" lines, for the markers. interp_table has just accepted the
# file, so it holds only numbers; they are split as the programs split them
# ("1-2" is two numbers, "2e" is 2, a lone sign or point is nothing).
LC_ALL=C awk '
  NR == 1 { sub(/^\357\273\277/, "") }
  {
    line = $0
    while (length(line) > 0) {
      if (match(line, /^[ \t\r\v\f]+/)) { line = substr(line, RLENGTH + 1); continue }
      if (match(line, /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?/)) {
        values[count++] = substr(line, 1, RLENGTH) + 0
        line = substr(line, RLENGTH + 1)
        if (match(line, /^[eE][+-]?/)) line = substr(line, RLENGTH + 1)
        continue
      }
      match(line, /^[+-]?\.?/)
      line = substr(line, RLENGTH > 0 ? RLENGTH + 1 : 2)
    }
  }
  END { for (i = 0; i + 1 < count; i += 2) printf "%.9g %.9g\n", values[i], values[i + 1] }
' wezly.txt >"$work/wezly.txt"

partial=$(mktemp "$(dirname "$out")/.plot_table.XXXXXX")
gnuplot <<GNUPLOT || fail "gnuplot zakonczyl sie bledem"
set terminal pngcairo size 1100,700 font "DejaVu Sans,11"
set output "$partial"
set title "Wielomian interpolacyjny Lagrange'a a funkcja f(p) = 2 exp(-p*p/489) - 1"
set xlabel "punkt podzialu p"
set ylabel "wartosc"
set grid
set key top right box opaque
stats "$work/tabela.txt" using 1 nooutput
set xrange [STATS_min:STATS_max]
set samples 1000
f(p) = 2 * exp(-p * p / 489.0) - 1
plot f(x) with lines linewidth 2 linecolor rgb "#1f77b4" title "funkcja f", \
     "$work/tabela.txt" using 1:2 with linespoints linewidth 1.5 pointtype 6 pointsize 0.7 \
       linecolor rgb "#d62728" title "wielomian interpolacyjny (interp\\\\_table)", \
     "$work/wezly.txt" using 1:2 with points pointtype 7 pointsize 1.4 linecolor rgb "black" title "wezly"
GNUPLOT
[ "$(head -c 8 "$partial" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "gnuplot nie zapisal obrazu PNG"
chmod 644 "$partial"
mv -f "$partial" "$out"
partial=""
