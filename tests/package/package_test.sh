#!/usr/bin/env bash
# The Debian package as apt would install it: its own file list is exactly
# tests/package/package_files.txt (everything under /usr, nothing elsewhere, nothing
# missing), it recommends gnuplot and xdg-utils, its menu entry validates and
# runs a command it ships, and the unpacked interp_table on the unpacked
# examples prints what the build prints.
#   package_test.sh BUILD_DIR SOURCE_DIR PAGE [DEB]
# PAGE is the built page, or empty when the build leaves it out (and the
# package with it). Without DEB, the package is built from BUILD_DIR with cpack into a scratch
# folder. Skipped (77) where dpkg-deb is missing.
# shellcheck disable=SC2016
set -uo pipefail
# Folders and the package made absolute: the checks run in other folders.
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
page=$3
deb=${4:+$(cd "$(dirname "$4")" && pwd)/$(basename "$4")}
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not installed: skipped"; exit 77; }
# shellcheck source=../check.sh
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "$deb" ]; then
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
  fi
  deb=$(echo "$work"/cpack/*.deb)
fi

# Paths only, as the package lists them, with their folders.
dpkg-deb -c "$deb" | awk '{print $6}' | LC_ALL=C sort >"$work/files"
if [ -n "$page" ]; then
  cp "$source_dir/tests/package/package_files.txt" "$work/expected"
else
  grep -vx './usr/share/interp/interp.html' "$source_dir/tests/package/package_files.txt" >"$work/expected"
fi
check "the package holds exactly tests/package/package_files.txt: $(diff "$work/expected" "$work/files")" \
  'diff -q "$work/expected" "$work/files" >/dev/null'
check "the package recommends gnuplot-nox | gnuplot and xdg-utils" \
  '[ "$(dpkg-deb -f "$deb" Recommends)" = "gnuplot-nox | gnuplot, xdg-utils" ]'

dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/interp.desktop
check_desktop_entry "$desktop" "$work/root/usr/bin"
check "the unpacked interp_table on the unpacked examples" \
  'diff <(cd "$work/root/usr/share/doc/interp/examples" && "$work/root/usr/bin/interp_table") <(cd "$source_dir/examples" && "$build/table/interp_table")'

finish "package"
