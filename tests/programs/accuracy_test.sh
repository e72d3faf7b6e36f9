#!/usr/bin/env bash
# interp_accuracy end to end, in a fresh folder: its options, its usage, its
# refusals, and values that follow from the node sets by hand.
#   accuracy_test.sh INTERP_ACCURACY SOURCE_DIR INTERP_TABLE
# shellcheck disable=SC2016
set -uo pipefail
accuracy=$1
source_dir=$2
table=$3
# shellcheck source=../check.sh
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$source_dir/examples/ppodzialu.txt" .

# run ARGS...: stdout, stderr and the status of one run.
run() {
  "$accuracy" "$@" >out.txt 2>err.txt
  status=$?
}

usage='Uzycie: interp_accuracy [--dane] [--funkcja WZOR] [--forma F] [--przedzial A B]
                        [--n OD DO] [--krok K] [PLIK]
        interp_accuracy --tabela [--funkcja WZOR] [--forma F]
Najwiekszy blad interpolacji, danych, zaokraglen i calkowity oraz stala Lebesgue'"'"'a
dla wezlow rownoodleglych i wezlow Czebyszewa funkcji f (domyslnie
f(p) = 2 exp(-p*p/489) - 1), w punktach z pliku PLIK (domyslnie ppodzialu.txt).

  --dane            kolumny do wykresu zamiast tabeli Markdown
  --funkcja WZOR    inna funkcja f zmiennej x, np. '"'"'1/(1+25*x^2)'"'"'
  --forma F         druga postac wielomianu: barycentryczna (barycentryczna drugiego
                    rodzaju, float), newton (Newtona, float) lub double (bezposrednia
                    w double); dwie kolumny wiecej: jej blad zaokraglen |L - P| i jej
                    wiersze nan; z --tabela jej L w drugiej kolumnie
  --przedzial A B   wezly na przedziale [A, B], A < B (domyslnie -50 50)
  --n OD DO         liczby wezlow od OD do DO, 2 <= OD <= DO <= 200 (domyslnie 5 41)
  --krok K          co ile wezlow, K >= 1 (domyslnie 2)
  --tabela          tabela interp_table z wezly.txt i ppodzialu.txt w biezacym
                    katalogu, z wartosciami f w trzeciej kolumnie
  --help            ten opis

WZOR: liczby jak w plikach, x, pi, e, + - * / ^ (^ przed minusem jednoargumentowym:
-x^2 to -(x^2)), nawiasy i funkcje exp log sqrt sin cos tan atan sinh cosh tanh abs,
np. sin(pi*x). Najwyzej 500 znakow i 32 poziomy zagniezdzenia.'
for args in "--help" "--dane --help" "--help nie_ma.txt"; do
  # shellcheck disable=SC2086
  run $args
  check "$args prints the usage and succeeds" \
    '[ $status -eq 0 ] && [ "$(cat out.txt)" = "$usage" ] && [ ! -s err.txt ] && [ "$(tail -c 1 out.txt | od -An -c | tr -d " ")" = "\n" ]'
done

# Bad options: the program, what is wrong and where help is, nothing on
# standard output.
bad_cases=(
  '--przedzial 1|--przedzial: oczekiwano dwoch liczb skonczonych, A B'
  '--przedzial 1 x|--przedzial: oczekiwano dwoch liczb skonczonych, A B'
  '--przedzial 1 2e|--przedzial: oczekiwano dwoch liczb skonczonych, A B'
  '--przedzial 0x10 20|--przedzial: oczekiwano dwoch liczb skonczonych, A B'
  '--przedzial 1e999 2e999|--przedzial: oczekiwano dwoch liczb skonczonych, A B'
  '--przedzial 3 3|--przedzial: poczatek A musi byc mniejszy niz koniec B'
  '--przedzial 3 -2|--przedzial: poczatek A musi byc mniejszy niz koniec B'
  '--n 5|--n: oczekiwano dwoch liczb calkowitych, OD DO'
  '--n 5 7.5|--n: oczekiwano dwoch liczb calkowitych, OD DO'
  '--n 1 10|--n: oczekiwano 2 <= OD <= DO <= 200'
  '--n 2 201|--n: oczekiwano 2 <= OD <= DO <= 200'
  '--n 9 8|--n: oczekiwano 2 <= OD <= DO <= 200'
  '--krok 0|--krok: oczekiwano liczby calkowitej K >= 1'
  '--krok|--krok: oczekiwano liczby calkowitej K >= 1'
  '--Dane|nieznana opcja "--Dane"'
  '-h|nieznana opcja "-h"'
  'a.txt b.txt|za duzo plikow: "b.txt"'
  '--funkcja|--funkcja: oczekiwano wzoru'
  '--funkcja 2x|--funkcja: kolumna 2: brak operatora'
  '--funkcja sin(y)|--funkcja: kolumna 5: nieznana nazwa'
  '--funkcja 1/(1+x|--funkcja: kolumna 7: brak nawiasu zamykajacego'
  '--funkcja x*|--funkcja: kolumna 3: brak argumentu'
  '--tabela --dane|--tabela: czyta wezly.txt i ppodzialu.txt, bierze tylko --funkcja i --forma'
  '--tabela ppodzialu.txt|--tabela: czyta wezly.txt i ppodzialu.txt, bierze tylko --funkcja i --forma'
  '--tabela --forma double --n 5 7|--tabela: czyta wezly.txt i ppodzialu.txt, bierze tylko --funkcja i --forma'
  '--forma|--forma: oczekiwano barycentryczna, newton lub double'
  '--forma Newton|--forma: oczekiwano barycentryczna, newton lub double'
  '--forma brak|--forma: oczekiwano barycentryczna, newton lub double'
)
for case in "${bad_cases[@]}"; do
  args=${case%%|*}
  message=${case#*|}
  # shellcheck disable=SC2086
  run $args
  check "$args: refused with \"$message\": got $(cat err.txt)" \
    '[ $status -eq 2 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: $message
interp_accuracy: --help opisuje opcje" ]'
done

# Sets the generator refuses: beyond float, or abscissae that meet in float.
run --przedzial 1e38 4e38 --n 2 3
check "abscissae beyond float are refused: $(cat err.txt)" \
  '[ $status -eq 1 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: --przedzial: wezly nie mieszcza sie w zakresie liczb float (n = 2, rownoodlegle)" ]'
run --przedzial 1 1.0000001 --n 2 3 --krok 1
check "abscissae that meet in float are refused: $(cat err.txt)" \
  '[ $status -eq 1 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: --przedzial: wezly zlewaja sie w pojedynczej precyzji (n = 3, rownoodlegle)" ]'
run --funkcja 'log(x)' --przedzial -1 1
check "f not finite at a node is refused: $(cat err.txt)" \
  '[ $status -eq 1 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: --funkcja: f nie jest liczba skonczona w jednym z wezlow (n = 5, rownoodlegle)" ]'
run nie_ma.txt
check "a missing points file is the reader's message" \
  '[ $status -eq 1 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: nie_ma.txt: No such file or directory" ]'

# The defaults are [-50, 50] and 5 to 41 in steps of 2, in either form.
run --dane
cp out.txt default.txt
run --dane --przedzial -50 50 --n 5 41 --krok 2 ppodzialu.txt
check "the defaults spelled out give the default output" '[ $status -eq 0 ] && cmp -s out.txt default.txt'
check "the default has 19 node counts, 5 to 41, per family" \
  '[ "$(grep -v "^#" default.txt | awk "NF" | cut -d" " -f1 | tr "\n" " ")" = "$(seq 5 2 41 | tr "\n" " ")$(seq 5 2 41 | tr "\n" " ")" ]'
run --dane --n 2 60 --krok 1
check "every n from 2 to 60 holds the default's rows at 5, 7, ..., 41" \
  '[ $status -eq 0 ] && [ "$(awk "NF && \$1 !~ /#/ && \$1 % 2 && \$1 >= 5 && \$1 <= 41 || /^#/ || !NF" out.txt)" = "$(cat default.txt)" ]'
check "every n from 2 to 60, per family" \
  '[ "$(grep -c "^[0-9]" out.txt)" = 118 ] && [ "$(grep "^[0-9]" out.txt | head -n 59 | cut -d" " -f1 | tr "\n" " ")" = "$(seq 2 60 | tr "\n" " ")" ]'
run --n 7 7
check "the Markdown table for one n" '[ $status -eq 0 ] && [ "$(sed -n "3p;4p" out.txt | cut -d"|" -f2,3)" = "$(printf " rownoodlegle | 7 \n Czebyszewa | 7 ")" ]'

# Two nodes on an interval, at its midpoint: the polynomial is the mean of
# f at the two nodes, so the interpolation error is |mean - f(mid)|, and the
# Lebesgue constant of two nodes on the interval that holds them is 1.
# f(-2) = 0.983706, f(3) = 0.963535, f(0.5) = 0.999489: 0.0254. Chebyshev's
# are 0.5 -+ 2.5 cos(pi/4): 0.0127, and at the interval's ends, outside them,
# lambda = (|x - x0| + |x - x1|) / (x1 - x0) = 1 / cos(pi/4) = 1.41.
echo 0.5 >srodek.txt
run --dane --przedzial -2 3 --n 2 2 srodek.txt
check "two nodes on [-2, 3]: interpolation error and Lebesgue constant: $(cat out.txt)" \
  '[ $status -eq 0 ] && [ "$(grep "^2 " out.txt | cut -d" " -f1,2,6 | tr "\n" ";")" = "2 0.0254 1;2 0.0127 1.41;" ]'
# At 0 on [-50, 50] with two nodes at +-50, L = y exactly (no rounding) and
# |y - f(0)| = 1.99.
echo 0 >zero.txt
run --dane --n 2 2 zero.txt
check "two nodes on [-50, 50] at 0: $(cat out.txt)" \
  '[ "$(sed -n 2p out.txt | cut -d" " -f1,2,4,5,6,7)" = "2 1.99 0 1.99 1 0" ]'
# Points beyond the interval widen the Lebesgue constant's: two equally
# spaced nodes at -+1 and a point at 3 give lambda(3) = (2 + 4) / 2 = 3.
echo 3 >trzy.txt
run --dane --przedzial -1 1 --n 2 2 trzy.txt
check "a point beyond the interval: $(cat out.txt)" '[ "$(sed -n 2p out.txt | cut -d" " -f1,6)" = "2 3" ]'

# The n given at both bounds: 2 and 200 nodes, one set of each family.
run --dane --n 200 200 zero.txt
check "200 nodes are taken: $status $(cat err.txt)" \
  '[ $status -eq 0 ] && [ "$(grep "^[0-9]" out.txt | cut -d" " -f1 | tr "\n" " ")" = "200 200 " ]'
run --dane --n 2 3 --krok 5 zero.txt
check "a step beyond the range gives its first n alone" \
  '[ $status -eq 0 ] && [ "$(grep "^[0-9]" out.txt | cut -d" " -f1 | tr "\n" " ")" = "2 2 " ]'

# The rows that are numbers keep their errors: 25 equally spaced nodes of f
# on [-50, 50] (9 digits, as the generator writes them), through
# interp_table at the shipped points: its largest |L - f| over the rows that
# are numbers (0.131, at p = 48.04: L = -0.851248, f = -0.982158) and the
# count of its -nan rows (2); at 31 nodes every row is -nan.
for n in 25 27 29 31; do
  awk -v n="$n" 'BEGIN { for (k = 0; k < n; ++k) { x = -50 + (100 * k) / (n - 1); if (x < 1e-10 && x > -1e-10) x = 0
                           printf "%.9g %.9g\n", x, 2 * exp(-x * x / 489) - 1 } }' >wezly.txt
  "$table" >tabela.txt
  expected=$(awk '$2 ~ /nan/ { ++nan; next } { d = $2 - $3; if (d < 0) d = -d; if (d > m) m = d }
                  END { if (nan == NR) print "nan", nan; else printf "%.3g %d\n", m, nan }' tabela.txt)
  run --dane --n "$n" "$n"
  check "$n equally spaced nodes: the total over the rows that are numbers and the others' count" \
    '[ "$(sed -n 2p out.txt | cut -d" " -f5,7)" = "$expected" ]'
done
# Runge's function on [-1, 1] at 52 equally spaced points: the interpolation
# error (in multiple precision) 1.82 with 11 equally spaced nodes and 51.7
# with 21, while 21 Chebyshev nodes give 0.0152.
awk 'BEGIN { for (k = 0; k < 52; ++k) printf "%.6f\n", -1 + 2 * k / 51 }' >runge.txt
run --dane --funkcja '1/(1+25*x^2)' --przedzial -1 1 --n 11 21 --krok 10 runge.txt
check "Runge's function: $(cat out.txt)" \
  '[ $status -eq 0 ] && [ "$(grep "^[0-9]" out.txt | cut -d" " -f1,2 | tr "\n" ";")" = "11 1.82;21 51.7;11 0.106;21 0.0152;" ]'
# The built-in formula, written out, is the built-in f to the byte.
run --dane --funkcja '2*exp(-x^2/489)-1'
check "the built-in formula written out gives the default output" '[ $status -eq 0 ] && cmp -s out.txt default.txt'

# --tabela: interp_table's table, f's column from the formula; without one,
# interp_table's bytes.
cp "$source_dir/examples/wezly.txt" .
"$table" >tabela.txt
run --tabela
check "--tabela is interp_table's table" '[ $status -eq 0 ] && [ ! -s err.txt ] && cmp -s out.txt tabela.txt'
run --tabela --funkcja 'sin(x)'
expected=$(paste -d" " tabela.txt ppodzialu.txt | awk '{ printf "%s %s %g \n", $1, $2, sin($4) }')
check "--tabela --funkcja: the points and L as interp_table's, sin in the third column" \
  '[ $status -eq 0 ] && [ "$(cat out.txt)" = "$expected" ]'
printf '1 2 3 x\n' >wezly.txt
run --tabela
check "--tabela's faulty nodes: interp_table's message under its own name: $(cat err.txt)" \
  '[ $status -eq 1 ] && [ ! -s out.txt ] && [ "$(cat err.txt)" = "interp_accuracy: wezly.txt:1:7: niepoprawna liczba \"x\"" ]'

# --forma: two more columns, the first seven the default's; the header names
# the form.
for form in barycentryczna newton double; do
  run --dane --forma "$form"
  check "--forma $form keeps the default's columns and adds two" \
    '[ $status -eq 0 ] && [ "$(cut -d" " -f1-7 out.txt | sed "s/ nie_liczby .*/ nie_liczby/")" = "$(cut -d" " -f1-7 default.txt)" ] &&
     [ "$(grep -c "^# .* nie_liczby zaokraglenia_$form nie_liczby_$form\$" out.txt)" = 2 ] &&
     [ "$(grep "^[0-9]" out.txt | awk "NF != 9" | wc -l)" = 0 ]'
done
run --n 7 7 --forma newton
check "the Markdown table with a form: its two columns named" \
  '[ $status -eq 0 ] && [ "$(head -n 2 out.txt | cut -d"|" -f9-)" = "$(printf " wiersze nan | blad zaokraglen newton | wiersze nan newton |\n---|---|---|")" ]'

# At 25 equally spaced nodes on [-50, 50] the direct form in float gives 2
# rows that are not numbers (counted from interp_table above); in double its
# products reach 100^24 = 1e48, far inside double's range: none. The
# barycentric form's scaled weights and Newton's form never overflow there.
run --dane --n 25 25
for form in double barycentryczna newton; do
  run --dane --n 25 25 --forma "$form"
  check "25 equally spaced nodes: 2 nan rows in float, none with $form: $(sed -n 2p out.txt)" \
    '[ "$(sed -n 2p out.txt | cut -d" " -f7,9)" = "2 0" ]'
done
# Chebyshev nodes: the barycentric form is forward stable (Higham 2004), so
# its |L - P| stays within n 2^-24 of P (|P| <= 1 here), at every n from 5 to
# 60, where the direct form in float gives no number from 28 on. Newton's
# divided differences in node order are not: at 40 nodes it is off by far
# more than 1.
run --dane --n 5 60 --krok 5 --forma barycentryczna
check "barycentric at Chebyshev nodes within n 2^-24 of P: $(sed -n '/Czebyszewa/,$p' out.txt | grep "^[0-9]" | cut -d" " -f1,8,9 | tr "\n" ";")" \
  '[ $status -eq 0 ] && [ "$(sed -n "/Czebyszewa/,\$p" out.txt | awk "/^[0-9]/ { ++rows; if (\$8 + 0 <= \$1 * 2^-24 && \$9 == 0) ++ok } END { print ok \"/\" rows }")" = 12/12 ]'
run --dane --n 40 40 --forma newton
check "Newton at 40 Chebyshev nodes is off P by more than 1: $(tail -n 1 out.txt)" \
  '[ "$(tail -n 1 out.txt | awk "{ print (\$8 > 1) }")" = 1 ]'

# --tabela --forma: the form's L in the second column, the points and f as
# without it. Nodes and points that are floats exactly (dyadic), so that awk
# computes in double from the very values the program reads: the direct form
# in double, in its order of operations, gives the same doubles, so the same
# %g.
awk 'BEGIN { n = 9; pi = atan2(0, -1)
             for (k = 0; k < n; ++k) { x = int(-50 * cos((2 * k + 1) * pi / (2 * n)) * 64) / 64
                                       printf "%.17g %.17g\n", x, int((2 * exp(-x * x / 489) - 1) * 2^20) / 2^20 } }' >wezly.txt
awk 'BEGIN { for (k = 0; k < 52; ++k) printf "%.17g\n", int((-50 + 100 * k / 51) * 16) / 16 }' >punkty.txt
cp ppodzialu.txt ppodzialu_wbudowane.txt
cp punkty.txt ppodzialu.txt
run --tabela --forma double
expected=$(awk 'BEGIN { n = 0 } NR == FNR { x[n] = $1; y[n] = $2; ++n; next }
                { s = 0; for (i = 0; i < n; ++i) { l = 1; d = 1
                    for (j = 0; j < n; ++j) if (j != i) { l = ($1 - x[j]) * l; d = (x[i] - x[j]) * d }
                    s = y[i] * l / d + s }
                  printf "%g %g %g \n", $1, s, 2 * exp(-$1 * $1 / 489) - 1 }' wezly.txt ppodzialu.txt)
check "--tabela --forma double: the direct form in double computed by awk" \
  '[ $status -eq 0 ] && [ ! -s err.txt ] && [ "$(cat out.txt)" = "$expected" ]'
# At a node's abscissa the barycentric form gives the node's value exactly,
# the direct form in double within a rounding of double, Newton's form
# exactly at the first node: the node's value printed.
awk 'BEGIN { n = 0 } NR == FNR { x[n] = $1; ++n; next } { print (FNR <= n ? x[FNR - 1] : $1) }' wezly.txt punkty.txt >ppodzialu.txt
expected=$(awk '{ printf "%g\n", $2 }' wezly.txt)
for form in barycentryczna double; do
  run --tabela --forma "$form"
  check "--tabela --forma $form: the nodes' values at their abscissae" \
    '[ $status -eq 0 ] && [ "$(head -n 9 out.txt | cut -d" " -f2)" = "$expected" ]'
done
run --tabela --forma newton
check "--tabela --forma newton: the first node's value at its abscissa" \
  '[ $status -eq 0 ] && [ "$(head -n 1 out.txt | cut -d" " -f2)" = "$(echo "$expected" | head -n 1)" ]'
# Four nodes: every form within float's rounding of P, which awk computes in
# double (a form that skips a node or a term is off by far more than the
# 1e-5 that 6 printed digits and float's rounding leave).
printf '%s\n' '-40 0.25' '-10.5 1' '12.25 -0.5' '37 0.75' >wezly.txt
cp punkty.txt ppodzialu.txt
for form in barycentryczna newton double; do
  run --tabela --forma "$form"
  worst=$(awk 'BEGIN { n = 0 } NR == FNR { x[n] = $1; y[n] = $2; ++n; next }
               { P = 0; for (i = 0; i < n; ++i) { l = 1
                   for (j = 0; j < n; ++j) if (j != i) l *= ($1 - x[j]) / (x[i] - x[j])
                   P += y[i] * l }
                 d = $2 - P; if (d < 0) d = -d; if (d / (1 + (P < 0 ? -P : P)) > m) m = d / (1 + (P < 0 ? -P : P)) }
               END { print (NR - n == 52 && m < 1e-5) ? "ok" : m }' wezly.txt out.txt)
  check "four nodes, $form: within 1e-5 of P computed by awk: $worst" '[ $status -eq 0 ] && [ "$worst" = ok ]'
done
cp ppodzialu_wbudowane.txt ppodzialu.txt

# An odd number of Chebyshev nodes has its middle node at 0 exactly, so at 0
# every part of the error vanishes.
run --dane --n 3 21 --krok 6 zero.txt
check "odd Chebyshev sets have a node at 0: $(cat out.txt)" \
  '[ "$(sed -n "/Czebyszewa/,\$p" out.txt | grep "^[0-9]" | cut -d" " -f2-5 | sort -u)" = "0 0 0 0" ]'

finish "interp_accuracy"
