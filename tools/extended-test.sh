#!/usr/bin/env bash
# The model's extended steps in the program's own arithmetic, tested on a machine whose long
# double is the x87 format: the unit tests built with it (WBS_SOFTWARE_EXTENDED), then that
# program and one whose long double is binary64 (-mlong-double-64, which chooses the
# program's own type by itself) each validate themselves with the release's fingerprint, name
# the arithmetic that ran, and answer a table of entries, their results and explanations in
# full, byte for byte as the release program does.
#   tools/extended-test.sh RELEASE_PROGRAM WORK_FOLDER JOBS
set -euo pipefail
release=$1 work=$2 jobs=$3

cmake -S . -B "$work/software" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON \
  -DWBS_SOFTWARE_EXTENDED=ON >/dev/null
cmake --build "$work/software" -j "$jobs" >/dev/null
ctest --test-dir "$work/software" -j "$jobs" --output-on-failure --timeout 120 -LE end-to-end
cmake -S . -B "$work/long-double-64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS=-mlong-double-64 >/dev/null
cmake --build "$work/long-double-64" -j "$jobs" --target wheelbase-speed >/dev/null

# The entries every suite holds, and the reader's extremes: the most digits, the powers of
# ten at either end, the largest single value and beyond, ties of the store, signs of zero.
entries=()
while IFS=$'\t' read -r entry _; do
  [[ -z $entry || $entry == \#* ]] || entries+=("$entry")
done <tests/entry_results.txt
entries+=(123456789012345678E-20 999999999999999999 1E306 1E-306 9.99E-307 3.4028235E38
  3.4028236E38 -3.5E38 1E-45 7E-46 -0 -0.0 0.0099999998 5.0000005 12.9999995 '&HFFFF' '&B1'
  4.9999997 6.25 8.375D-1 .5 1.E1 +7)

# What a program writes for the entries, explained and not, and the status it ends with.
answers() {
  local status=0
  "$1" --explain -- "${entries[@]}" || status=$?
  echo "status $status"
  status=0
  "$1" -- "${entries[@]}" 2>&1 || status=$?
  echo "status $status"
}
expected=$(answers "$release")
for program in "$work/software/wheelbase-speed" "$work/long-double-64/wheelbase-speed"; do
  record=$("$program" --self-test) || { echo "$record"; echo "$program: validation FAILED" >&2; exit 1; }
  grep -qx "Arithmetic:   software 64-bit significand (the model's extended steps)" <<<"$record" || {
    echo "$record"; echo "$program: the record does not name the program's own arithmetic" >&2; exit 1; }
  diff <(echo "$expected") <(answers "$program") >&2 || {
    echo "$program: its answers differ from the release program's" >&2; exit 1; }
  echo "$program: validation PASSED (the release's fingerprint), ${#entries[@]} entries answered and explained as the release does"
done
