#!/usr/bin/env bash
# Renders the accuracy study of interp_accuracy as a PNG: the largest error
# over the division points against the node count, for equally spaced and for
# Chebyshev nodes on [-50, 50], split into its three parts, the interpolation
# error, the data error (the node values stored as floats) and the rounding
# error of the single-precision direct form, with their total, on a
# logarithmic axis; a dashed line marks the node count from which the float
# products overflow. Run it in a folder holding "ppodzialu.txt".
#
#   plot_accuracy.sh OUT.png
#
# interp_accuracy is taken from $INTERP_ACCURACY, else from PATH, else from
# the default build folder. The image is written whole or not at all.
set -euo pipefail
# Messages name the command as it was run: plot_accuracy in the source tree,
# interp_plot_accuracy where it is installed, with plot_common.sh in share/interp.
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

[ $# -eq 1 ] || fail "uzycie: $name PLIK.png"
out=$1
need_gnuplot
find_program INTERP_ACCURACY interp_accuracy "$here/../build/accuracy/interp_accuracy"
start_work

"$program_path" --dane ppodzialu.txt >"$work/dokladnosc.txt" ||
  fail "interp_accuracy zakonczyl sie bledem"

overflow_counts "$work/dokladnosc.txt" >"$work/przepelnienie.gp"

# ARG1 is the image, ARG2 the folder of the data.
cat >"$work/plot.gp" <<GNUPLOT
dane = ARG2 . "/dokladnosc.txt"
load ARG2 . "/przepelnienie.gp"
set terminal pngcairo size 1100,600 font "DejaVu Sans,11"
set output ARG1
set multiplot layout 1,2 title "Najwiekszy blad w 52 punktach podzialu dla f(p) = 2 exp(-p*p/489) - 1 na [-50, 50]"
set logscale y
set format y "10^{%L}"
set yrange [1e-18:10]
set xrange [4:42]
set xtics 5, 4, 41
set grid
set xlabel "liczba wezlow n"
set ylabel "najwiekszy blad"
set key bottom left box opaque

# overflow(n): a dashed line at n with its label, when n > 0.
overflow(n) = n > 0 ? sprintf("set arrow 1 from %d, graph 0 to %d, graph 1 nohead dashtype 2 linewidth 1.5 linecolor rgb '#7f7f7f'; set label 1 'od n = %d iloczyny przekraczaja zakres float' at %d, graph 0.97 right rotate by 90 offset -1, 0", n, n, n, n) : "unset arrow 1; unset label 1"

# Columns: n, interpolation, data, rounding, total (and the Lebesgue constant).
do_plot(kind) = sprintf("plot dane index %d using 1:2 with linespoints linewidth 2 pointtype 7 linecolor rgb '#1f77b4' title 'blad interpolacji |P_f - f|', '' index %d using 1:3 with linespoints linewidth 2 dashtype 2 pointtype 13 linecolor rgb '#2ca02c' title 'blad danych |P - P_f|', '' index %d using 1:4 with linespoints linewidth 2 pointtype 5 linecolor rgb '#d62728' title 'blad zaokraglen |L - P|', '' index %d using 1:5 with linespoints linewidth 2 dashtype 3 pointtype 9 linecolor rgb 'black' title 'blad calkowity |L - f|'", kind, kind, kind, kind)

set title "wezly rownoodlegle"
eval overflow(przepelnienie_rownoodlegle)
eval do_plot(0)
set title "wezly Czebyszewa"
eval overflow(przepelnienie_czebyszew)
eval do_plot(1)
unset multiplot
GNUPLOT
render "$out" "$work"
