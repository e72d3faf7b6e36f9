#!/usr/bin/env bash
# Renders interp_table's comparison as a PNG: run it in a folder holding
# "wezly.txt" and "ppodzialu.txt"; the image goes to the path given.
#
#   plot_table.sh OUT.png [OPIS]
#
# The upper panel shows f, the interpolating polynomial through the table's
# rows and the nodes; the lower one |L(p) - f(p)| for every row, on a
# logarithmic axis, from the values as printed. Rows whose error is exactly
# zero, or whose interpolated value is not finite, are marked at the foot of
# that axis. OPIS names the node set in the title ("9 wezlow Czebyszewa"); by
# default the title gives the node count.
#
# interp_table is taken from $INTERP_TABLE, else from PATH, else from the
# default build folder. The image is written whole or not at all.
set -euo pipefail
# Messages name the command as it was run: plot_table in the source tree,
# interp_plot_table where it is installed, with plot_common.sh in share/interp.
name=${BASH_SOURCE[0]##*/}
name=${name%.sh}
case ${BASH_SOURCE[0]} in
  */*) here=$(cd "${BASH_SOURCE[0]%/*}" && pwd) ;;
  *) here=$PWD ;;
esac
common=$here/../share/interp/plot_common.sh
[ -f "$common" ] || common=$here/plot_common.sh
# shellcheck source=plot_common.sh
source "$common"

[ $# -ge 1 ] && [ $# -le 2 ] || fail "uzycie: $name PLIK.png [OPIS WEZLOW]"
out=$1
need_gnuplot
find_program INTERP_TABLE interp_table "$here/../build/table/interp_table"
start_work

"$program_path" >"$work/tabela.txt" || fail "interp_table zakonczyl sie bledem"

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
opis=${2:-"liczba wezlow: $(wc -l <"$work/wezly.txt")"}

split_errors "$work/tabela.txt" "$work"

# Plot clauses only for files that have rows (an empty node file has none):
# gnuplot warns about empty ones.
error_plots=()
[ -s "$work/bledy.txt" ] && error_plots+=("bledy using 1:2 with linespoints linewidth 1.5 pointtype 7 pointsize 0.6 linecolor rgb \"#d62728\" title \"|L(p) - f(p)|\"")
[ -s "$work/zerowe.txt" ] && error_plots+=("zerowe using 1:(podloga) with points pointtype 9 pointsize 1.6 linecolor rgb \"#2ca02c\" title \"blad rowny 0\"")
[ -s "$work/nieskonczone.txt" ] && error_plots+=("nieskonczone using 1:(podloga) with points pointtype 2 pointsize 1.6 linecolor rgb \"black\" title \"wartosc nieskonczona lub nan\"")
error_plot=$(IFS=,; echo "${error_plots[*]}")
node_plot=""
[ -s "$work/wezly.txt" ] && node_plot=", wezly using 1:2 with points pointtype 7 pointsize 1.4 linecolor rgb \"black\" title \"wezly\""

# ARG1 is the image, ARG2 the description, ARG3 the folder of the data.
cat >"$work/plot.gp" <<GNUPLOT
dane = ARG3
tabela = dane . "/tabela.txt"
wezly = dane . "/wezly.txt"
bledy = dane . "/bledy.txt"
zerowe = dane . "/zerowe.txt"
nieskonczone = dane . "/nieskonczone.txt"
load dane . "/zakres.gp"
set encoding utf8
set terminal pngcairo size 1100,900 font "DejaVu Sans,11"
set output ARG1
set multiplot title "Wielomian interpolacyjny Lagrange'a a funkcja f(p) = 2 exp(-p*p/489) - 1: " . ARG2 noenhanced
stats tabela using 1 nooutput
set xrange [STATS_min:STATS_max]
set lmargin 12
set rmargin 4
set grid

set tmargin at screen 0.93
set bmargin at screen 0.42
set ylabel "wartosc"
set format x ""
set key top right box opaque
set samples 1000
f(p) = 2 * exp(-p * p / 489.0) - 1
plot f(x) with lines linewidth 2 linecolor rgb "#1f77b4" title "funkcja f", \\
     tabela using 1:2 with linespoints linewidth 1.5 pointtype 6 pointsize 0.7 \\
       linecolor rgb "#d62728" title "wielomian interpolacyjny (interp\\\\_table)"$node_plot

set tmargin at screen 0.37
set bmargin at screen 0.08
set format x "%g"
set xlabel "punkt podzialu p"
set ylabel "blad |L(p) - f(p)|"
set logscale y
set format y "10^{%L}"
set yrange [podloga / 2 : szczyt]
set key at screen 0.5, 0.395 center center horizontal box opaque
plot $error_plot
unset multiplot
GNUPLOT
render "$out" "$opis" "$work"
