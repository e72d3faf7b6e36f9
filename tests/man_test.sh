#!/usr/bin/env bash
# The manual pages render without a warning from man, and quote every message
# the programs can give in their exact words.
#   man_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
command -v man >/dev/null || { echo "man not installed: skipped"; exit 77; }

failures=0
for page in "$source_dir"/man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAILED: $page renders with warnings:"
    echo "$warnings"
    failures=$((failures + 1))
  fi
done

# Fixed parts of the messages, as the programs write them.
texts=("niepoprawna liczba" "liczba poza zakresem" "brak pamieci" "za duzo wezlow" "blad zapisu")
expect() {
  local page=$1 text=$2
  if ! MANWIDTH=1000 man -l "$source_dir/man/$page.1" 2>/dev/null | grep -qF -- "$text"; then
    echo "FAILED: $page.1 does not quote \"$text\""
    failures=$((failures + 1))
  fi
}
for text in "${texts[@]}"; do
  expect interp_table "$text"
  expect interp_eval "$text"
done
expect interp_table "oczekiwano 52 punktow podzialu, jest"
expect interp_eval "standardowe wejscie: brak liczby"
expect interp_eval "Podaj argument, dla ktorego chcesz wyliczyc wartosc: "
expect interp_eval "W podanym punkcie wartosc funkcji wynosi: "

echo "man pages: $failures failed"
[ "$failures" -eq 0 ]
