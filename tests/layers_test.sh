#!/bin/bash
# The core's folders are layers: a file includes only its own folder's files
# and those of the folders below it, in the order core/README.md lists them.
# Usage: layers_test.sh SOURCE_DIR
# shellcheck source=check.sh
source "$(dirname "$0")/check.sh"
core=$1/core
layers=(read direct forms dd function exact programs study)

# Every folder of core/ is a layer in the list, and the guide lists them in
# that order.
found=$(cd "$core" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')
check "core/ holds exactly the layers ${layers[*]}: $found" \
  '[ "$found" = "$(printf "%s\n" "${layers[@]}" | sort | tr "\n" " ")" ]'
listed=$(grep -o '^- `[a-z]*/`' "$core/README.md" | tr -d '`/ -' | tr '\n' ' ')
check "core/README.md lists the layers in order: $listed" '[ "$listed" = "${layers[*]} " ]'

for ((i = 0; i < ${#layers[@]}; i++)); do
  allowed=" ${layers[*]:0:i+1} "
  for file in "$core/${layers[i]}"/*; do
    for used in $(grep -o '^#include "[a-z_]*/' "$file" | sed 's/#include "//; s#/##' | sort -u); do
      check "${file#"$1"/} includes from $used/, a layer above ${layers[i]}/" \
        '[[ "$allowed" == *" $used "* ]]'
    done
  done
done
finish layers
