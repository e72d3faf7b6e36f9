#!/usr/bin/env bash
# The manual pages render without a warning from man, and quote every message
# the programs can give in their exact words.
# Every example runs as shown: the commands of its transcripts, run with the
# build installed into a scratch prefix and that prefix's bin/ first on PATH,
# print what the page says they print, the prefix read as /usr.
#   man_test.sh SOURCE_DIR BUILD_DIR
# shellcheck disable=SC2016
set -uo pipefail
source_dir=$1
build=$2
command -v man >/dev/null || { echo "man not installed: skipped"; exit 77; }
# shellcheck source=../check.sh
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }
# No browser starts: xdg-open is one that accepts the page and does nothing.
mkdir "$work/xdg"
printf '#!/bin/sh\n[ -f "$1" ]\n' >"$work/xdg/xdg-open"
chmod +x "$work/xdg/xdg-open"

for page in "$source_dir"/man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  check "$page renders without warnings: $warnings" '[ -z "$warnings" ]'
done

# Fixed parts of the messages, as the programs write them.
texts=("niepoprawna liczba" "liczba poza zakresem" "brak pamieci" "za duzo wezlow" "blad zapisu")
expect() {
  local page=$1 text=$2
  check "$page.1 quotes \"$text\"" 'MANWIDTH=1000 man -l "$source_dir/man/$page.1" 2>/dev/null | grep -qF -- "$text"'
}
for text in "${texts[@]}"; do
  expect interp_table "$text"
  expect interp_eval "$text"
done
expect interp_table "oczekiwano 52 punktow podzialu, jest"
expect interp_eval "standardowe wejscie: brak liczby"
expect interp_eval "Podaj argument, dla ktorego chcesz wyliczyc wartosc: "
expect interp_eval "W podanym punkcie wartosc funkcji wynosi: "

# transcripts PAGE DIR: turns the page's examples into DIR/session, a script
# that runs each "$ command" line with DIR/N.in as standard input into
# DIR/N.out, and DIR/N.expected, what the page shows it printing: the lines
# up to the next command or the example's end. After interp_eval's prompt
# comes what was typed at it (DIR/N.in), unless the command is piped. What
# the page finds under /usr/share is found under the scratch prefix.
transcripts() {
  sed -n '/^\.EX/,/^\.EE/p' "$1" | sed -e 's/\\-/-/g' -e 's/\\e/\\/g' |
    awk -v dir="$2" -v prompt="Podaj argument, dla ktorego chcesz wyliczyc wartosc: " '
      /^\.E[XE]/ { command = ""; next }
      /^\$ / {
        command = substr($0, 3)
        n++
        out = dir "/" n
        printf "" >(out ".in")
        printf "" >(out ".expected")
        gsub("/usr/share/", "\"$INTERP_PREFIX\"/share/", command)
        print "{\n" command "\n} <\"" out ".in\" >\"" out ".out\" 2>&1" >(dir "/session")
        next
      }
      command == "interp_eval" && index($0, prompt) == 1 && length($0) > length(prompt) {
        print substr($0, length(prompt) + 1) >(out ".in")
        printf "%s", prompt >(out ".expected")
        next
      }
      command != "" { print >(out ".expected") }
    '
}

for page in "$source_dir"/man/*.1; do
  dir=$work/$(basename "$page")
  mkdir -p "$dir/home"
  transcripts "$page" "$dir"
  (cd "$dir/home" && HOME=$dir/home PATH=$prefix/bin:$work/xdg:$PATH \
    INTERP_PREFIX=$prefix bash "$dir/session")
  check "$(basename "$page") has examples to run" '[ -s "$dir/session" ]'
  for expected in "$dir"/*.expected; do
    # Rows of the table end in a space, which a page does not show.
    check "$(basename "$page"): example command ${expected##*/} prints what the page shows" \
      'diff <(sed -e "s/ *\$//" -e "s|$prefix/|/usr/|g" "${expected%.expected}.out") "$expected"'
  done
done

finish "man pages"
