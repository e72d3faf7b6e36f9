#!/usr/bin/env bash
# Runs one of the page's node test files, or skips it (exit 77) with the reason
# when what it needs is missing: node, the built page or module, and for the
# browser tests the npm packages (npm ci --prefix web) and Debian's browser of
# that engine (chromium or firefox-esr).
#   run.sh node|chromium|firefox TEST_FILE PAGE WASM INTERP_TABLE INTERP_EVAL [INTERP_ACCURACY]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=$1
test_file=$2
export INTERP_PAGE=$3 INTERP_WASM=$4 INTERP_TABLE=$5 INTERP_EVAL=$6 INTERP_ACCURACY=${7:-}
export INTERP_EXAMPLES=$here/../../examples

# With INTERP_REQUIRE_PAGE set (as CI sets it), what would be skipped fails.
skip() {
  if [ -n "${INTERP_REQUIRE_PAGE:-}" ]; then
    echo "FAILED: $*"
    exit 1
  fi
  echo "skipped: $*"
  exit 77
}
command -v node >/dev/null || skip "node is not installed"
[ -f "$INTERP_PAGE" ] && [ -f "$INTERP_WASM" ] ||
  skip "the page is not built (clang-14 and libc++ for wasm32-wasi are needed)"
case $kind in
  node) ;;
  chromium | firefox)
    [ -d "$here/../node_modules/playwright-core" ] || skip "npm packages missing: npm ci --prefix web"
    program=chromium
    [ "$kind" = firefox ] && program=firefox-esr
    command -v "$program" >/dev/null || skip "$program is not installed (Debian package $program)"
    # The page printed to PDF is read with poppler-utils' tools.
    [ "$kind" = chromium ] && ! command -v pdfimages >/dev/null &&
      skip "pdfimages is not installed (Debian package poppler-utils)"
    export INTERP_BROWSER=$kind
    ;;
  *)
    echo "run.sh: unknown kind $kind" >&2
    exit 2
    ;;
esac
exec node --test "$here/$test_file"
