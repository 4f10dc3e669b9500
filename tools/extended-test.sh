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

for program in "$work/software/wheelbase-speed" "$work/long-double-64/wheelbase-speed"; do
  record=$("$program" --self-test) || { echo "$record"; echo "$program: validation FAILED" >&2; exit 1; }
  grep -qx "Arithmetic:   software 64-bit significand (the model's extended steps)" <<<"$record" || {
    echo "$record"; echo "$program: the record does not name the program's own arithmetic" >&2; exit 1; }
  echo "$program: validation PASSED (the release's fingerprint)"
  tools/same-answers.sh "$release" "$program"
done
