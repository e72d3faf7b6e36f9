# Shared by the shell tests. check NAME CONDITION evaluates CONDITION, a
# string so that it is evaluated only when checked, and counts a failure;
# finish WHAT prints the count and returns the test's status.
# shellcheck shell=bash
failures=0

check() {
  if ! eval "$2"; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}

finish() {
  echo "$1: $failures failed"
  [ "$failures" -eq 0 ]
}

# check_desktop_entry FILE BINDIR: the menu entry validates (where
# desktop-file-validate is installed), runs a command that BINDIR holds with
# no terminal (it opens a browser), and names an icon installed beside it.
check_desktop_entry() {
  local validated exec_command icon desktop=$1 bindir=$2
  if command -v desktop-file-validate >/dev/null; then
    validated=$(desktop-file-validate "$1" 2>&1)
    check "the menu entry validates: $validated" '[ $? -eq 0 ] && [ -z "$validated" ]'
  else
    echo "note: desktop-file-validate not installed (Debian package desktop-file-utils): the menu entry is not validated"
  fi
  exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$1")
  check "the menu entry runs an installed command ($exec_command)" \
    '[ -n "$exec_command" ] && [ -x "$bindir/$exec_command" ]'
  check "the menu entry opens no terminal" 'grep -qx "Terminal=false" "$desktop"'
  icon=$(sed -n 's/^Icon=//p' "$1")
  check "the menu entry's icon ($icon) is installed" \
    '[ -n "$icon" ] && [ -f "$bindir/../share/icons/hicolor/scalable/apps/$icon.svg" ]'
}
