#!/usr/bin/env bash
# Opens the page, interp.html, in the user's browser through xdg-open, and
# prints its path first, so that it can be opened by hand when no browser
# starts.
#
#   page.sh
#   page.sh --help    what it does, in Polish and in English
#
# Installed as interp_page, it opens the page installed beside it
# (share/interp/interp.html); in the source tree, the page of the default
# build (build/page/interp.html), else the page's own build
# (build-web/interp.html).
set -euo pipefail
name=${BASH_SOURCE[0]##*/}
name=${name%.sh}
case ${BASH_SOURCE[0]} in
  */*) here=$(cd "${BASH_SOURCE[0]%/*}" && pwd) ;;
  *) here=$PWD ;;
esac

fail() {
  echo "$name: $*" >&2
  exit 1
}

if [ "$*" = --help ]; then
  cat <<EOF
uzycie: $name
Wypisuje sciezke strony interp.html i otwiera ja w przegladarce (xdg-open).
Strona to interpolacja Lagrange'a z programow interp_table i interp_eval.

usage: $name
Prints the path of the page interp.html and opens it in the browser
(xdg-open): Lagrange interpolation, as interp_table and interp_eval compute it.
EOF
  exit 0
fi
[ $# -eq 0 ] || fail "uzycie: $name"
page=""
for candidate in "$here/../share/interp/interp.html" "$here/../build/page/interp.html" \
  "$here/../build-web/interp.html"; do
  if [ -f "$candidate" ]; then
    page=$(cd "${candidate%/*}" && pwd)/interp.html
    break
  fi
done
[ -n "$page" ] || fail "nie znaleziono strony interp.html; zbuduj projekt"
printf '%s\n' "$page"
command -v xdg-open >/dev/null || fail "brak programu xdg-open (pakiet Debiana xdg-utils)"
xdg-open "$page" || fail "xdg-open zakonczyl sie bledem"
