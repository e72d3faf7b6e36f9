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

# split_errors TABLE DIR: the error of each row of interp_table's output
# TABLE, computed from the values as printed, split into the rows a log axis
# can show (DIR/bledy.txt: point and error), rows whose error is exactly zero
# (DIR/zerowe.txt) and rows whose interpolated value is not finite
# (DIR/nieskonczone.txt: their points); DIR/zakres.gp sets podloga, a decade
# below the smallest error shown, and szczyt. A file that no row goes to is
# not made.
split_errors() {
  dir=$2 LC_ALL=C awk '
    BEGIN { dir = ENVIRON["dir"] }
    $2 ~ /nan|inf/ { print $1 > (dir "/nieskonczone.txt"); next }
    {
      e = $2 - $3
      if (e < 0) e = -e
      if (e == 0) { print $1 > (dir "/zerowe.txt"); next }
      print $1, e > (dir "/bledy.txt")
      if (min == "" || e < min) min = e
      if (e > max) max = e
    }
    END {
      if (min == "") { min = 1e-6; max = 1e-6 }
      printf "podloga = 10**(floor(log10(%.6g)) - 1)\n", min
      printf "szczyt = 10**ceil(log10(%.6g) + 1e-9)\n", max
    }
  ' "$1" >"$2/zakres.gp"
}

# overflow_counts DATA: from interp_accuracy --dane output, the first node
# count of each kind with rows that are not numbers (a running product
# overflowed float there), 0 when none did, as gnuplot assignments.
overflow_counts() {
  LC_ALL=C awk '
    /^#/ { kind++; first[kind] = 0; next }
    NF == 7 && $7 > 0 && first[kind] == 0 { first[kind] = $1 }
    END { printf "przepelnienie_rownoodlegle = %d\nprzepelnienie_czebyszew = %d\n", first[1], first[2] }
  ' "$1"
}

# render OUT [ARG...]: runs the gnuplot script $work/plot.gp, which writes to
# the file named by ARG1, with the ARGs as ARG2, ARG3 ...; moves the finished
# PNG to OUT with the mode a new file gets under the umask. Names and texts
# reach gnuplot only as these string values, never as script text, so that
# no quote, backquote or @ in them can run anything.
render() {
  local out=$1
  shift
  partial=$(mktemp "$(dirname "$out")/.$name.XXXXXX")
  gnuplot -c "$work/plot.gp" "$partial" "$@" || fail "gnuplot zakonczyl sie bledem"
  [ "$(head -c 8 "$partial" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "gnuplot nie zapisal obrazu PNG"
  chmod "$(printf '%o' $((0666 & ~$(umask))))" "$partial"
  mv -f "$partial" "$out"
  partial=""
}
