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
