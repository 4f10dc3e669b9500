#!/usr/bin/env bash
# The bash completion offers the options the program knows, and nothing where a value stands.
#   completion_test.sh WORDS_PROGRAM COMPLETION_FILE
set -euo pipefail
words=$("$1")
# shellcheck source=/dev/null
source "$2"
failed=0

# The words on the line, the last being completed, and what must be offered.
check() {
  local expected=$1
  shift
  COMP_WORDS=(wheelbase-speed "$@")
  COMP_CWORD=$#
  _wheelbase_speed
  local offered="${COMPREPLY[*]}"
  if [[ $offered != "$expected" ]]; then
    echo "wheelbase-speed $*<Tab>: offered '$offered', expected '$expected'" >&2
    failed=1
  fi
}

check "$words" -
check --explain --ex
check "--help" --explain 5 --he
check "--keycodes" --k
check "" 5
check "" ""
check "" -- --ex
check "" --ex -- -
check "" --nothing
[[ $words == *--explain* && $words == *--help* ]] || { echo "the program names no options: '$words'" >&2; failed=1; }
exit $failed
