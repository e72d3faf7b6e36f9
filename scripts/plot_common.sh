# Shared by the plot scripts, which source it after setting `name`: messages,
# finding the program to run, and writing the image whole or not at all. Only
# shell builtins run before need_gnuplot, so that its message is the one given
# when PATH holds nothing.
# shellcheck shell=bash

fail() {
  echo "$name: $*" >&2
  exit 1
}

need_gnuplot() {
  command -v gnuplot >/dev/null || fail "brak programu gnuplot (pakiet Debiana gnuplot-nox)"
}

# find_program VARIABLE PROGRAM BUILT: sets program_path to $VARIABLE, else to
# PROGRAM on PATH, else to BUILT (the default build folder's copy).
find_program() {
  program_path=${!1:-$(command -v "$2" || echo "$3")}
  [ -x "$program_path" ] || fail "nie znaleziono $2 ($program_path); zbuduj projekt albo ustaw $1"
}

# start_work: a scratch folder for the data, $work, removed at exit with any
# partial image.
start_work() {
  work=$(mktemp -d)
  partial=""
  trap 'rm -rf "$work"; [ -z "$partial" ] || rm -f "$partial"' EXIT
}

# render OUT: runs the gnuplot script $work/plot.gp, which writes to the file
# named by its variable `out`, and moves the finished PNG to OUT.
render() {
  partial=$(mktemp "$(dirname "$1")/.$name.XXXXXX")
  gnuplot -e "out = '$partial'" "$work/plot.gp" || fail "gnuplot zakonczyl sie bledem"
  [ "$(head -c 8 "$partial" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "gnuplot nie zapisal obrazu PNG"
  chmod 644 "$partial"
  mv -f "$partial" "$1"
  partial=""
}
