#!/usr/bin/env bash
# What `cmake --install` lays out, where the package and man look for it: the
# programs in bin/, the manual pages in share/man/man1 (found by man -M), the
# examples directly in share/doc/interp/examples and the page beside them;
# the installed program on a copy of the installed examples prints what the
# built one prints on the sources' examples.
#   install_test.sh BUILD_DIR SOURCE_DIR PAGE
# PAGE is the built page, or empty when the build leaves it out.
# shellcheck disable=SC2016
set -uo pipefail
build=$1
source_dir=$2
page=$3
# shellcheck source=check.sh
source "$(dirname "$0")/check.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1
status=$?
check "cmake --install succeeds: $(cat "$prefix.log")" '[ $status -eq 0 ]'
rm -f "$prefix.log"

for program in interp_table interp_eval; do
  check "bin/$program" '[ -x "$prefix/bin/$program" ] && [ -f "$prefix/bin/$program" ]'
  check "share/man/man1/$program.1.gz" '[ -f "$prefix/share/man/man1/$program.1.gz" ]'
  if command -v man >/dev/null; then
    check "man -M finds $program" '[ "$(man -M "$prefix/share/man" -w "$program")" = "$prefix/share/man/man1/$program.1.gz" ]'
  fi
done
doc=$prefix/share/doc/interp
for file in wezly.txt ppodzialu.txt plik.txt wykres.png rownoodlegle/wezly.txt czebyszew/wezly.txt; do
  check "share/doc/interp/examples/$file" 'cmp -s "$source_dir/examples/$file" "$doc/examples/$file"'
done
if [ -n "$page" ]; then
  check "share/doc/interp/interp.html beside the examples" 'cmp -s "$page" "$doc/interp.html"'
fi

cp -r "$doc/examples" "$prefix/mine"
check "the installed interp_table on the installed examples" \
  'diff <(cd "$prefix/mine" && "$prefix/bin/interp_table") <(cd "$source_dir/examples" && "$build/table/interp_table")'

finish "install"
