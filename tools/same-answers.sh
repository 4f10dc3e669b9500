#!/usr/bin/env bash
# A program answers a table of entries byte for byte as the reference program does: each
# entry's line and its explanation in full, and the status each run ends with. The entries
# are those every suite holds and the reader's extremes (the most digits, the powers of ten
# at either end, the largest single value and beyond, ties of the store, signs of zero).
# With --other-extended, the program carries the number read and the model's steps with a
# wider significand (binary128): its explanations then differ in the lines that show those
# values in full, the number read and the extended result, which are left out.
#   tools/same-answers.sh [--other-extended] REFERENCE_PROGRAM COMMAND...
#     (COMMAND: the program, or an emulator and the program)
set -euo pipefail
explained=(cat)
if [[ $1 == --other-extended ]]; then
  # the label's line, and the lines of digits that go on from it
  explained=(awk '/^  (Number read|Extended result)/ { skip = 1; next }
                  skip && /^    [0-9]/ { next } { skip = 0; print }')
  shift
fi
reference=$1
shift
entries=()
while IFS=$'\t' read -r entry _; do
  [[ -z $entry || $entry == \#* ]] || entries+=("$entry")
done <"$(dirname "$0")/../tests/entry_results.txt"
entries+=(123456789012345678E-20 999999999999999999 1E306 1E-306 9.99E-307 3.4028235E38
  3.4028236E38 -3.5E38 1E-45 7E-46 -0 -0.0 0.0099999998 5.0000005 12.9999995 '&HFFFF' '&B1'
  4.9999997 6.25 8.375D-1 .5 1.E1 +7)

answers() {
  local status=0
  "$@" --explain -- "${entries[@]}" | "${explained[@]}" || status=$?
  echo "status $status"
  status=0
  "$@" -- "${entries[@]}" 2>&1 || status=$?
  echo "status $status"
}
if ! diff <(answers "$reference") <(answers "$@") >&2; then
  echo "$*: its answers differ from those of $reference" >&2
  exit 1
fi
echo "$*: ${#entries[@]} entries answered and explained as $reference does"
