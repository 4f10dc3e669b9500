#!/usr/bin/env bash
# The end-to-end suite (CTest's label end-to-end, the valgrind runs included) and the browser
# suite in Chromium and in Firefox ESR, all at the same time, each with JOBS jobs: on a machine
# this loaded, every test must pass.
#   tools/load-test.sh TEST_BUILD JOBS
set -uo pipefail
build=$1 jobs=$2
logs=$build/load-test
mkdir -p "$logs"
ctest --test-dir "$build" -L end-to-end -j "$jobs" --output-on-failure --timeout 300 \
  > "$logs/end-to-end.log" 2>&1 &
pids=($!)
for browser in chromium firefox; do
  WBS_BROWSER=$browser node --test --test-concurrency="$jobs" tests/web/ > "$logs/$browser.log" 2>&1 &
  pids+=($!)
done
failed=0
for suite in end-to-end chromium firefox; do
  wait "${pids[0]}"
  status=$?
  pids=("${pids[@]:1}")
  grep -hE '^[0-9]+% tests passed|\((Failed|Timeout)\)$|^# (pass|fail|skipped) |^\s*not ok' "$logs/$suite.log"
  if [[ $status -eq 0 ]]; then
    echo "$suite: passed"
  else
    echo "$suite: FAILED, see $logs/$suite.log"
    failed=1
  fi
done
exit $failed
