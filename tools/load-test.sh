#!/usr/bin/env bash
# The end-to-end suite (CTest's label end-to-end, the valgrind runs included) and the browser
# suite at the same time, each with JOBS jobs: on a machine this loaded, every test must pass.
#   tools/load-test.sh TEST_BUILD JOBS
set -uo pipefail
build=$1 jobs=$2
ctest --test-dir "$build" -L end-to-end -j "$jobs" --output-on-failure --timeout 300 \
  > "$build/load-test-e2e.log" 2>&1 &
terminal=$!
node --test --test-concurrency="$jobs" tests/web/ > "$build/load-test-web.log" 2>&1
browser=$?
wait "$terminal"
terminal=$?
grep -E '^(100% tests passed|[0-9]+% tests passed)|\((Failed|Timeout)\)' "$build/load-test-e2e.log"
grep -E '^# (pass|fail)' "$build/load-test-web.log"
[[ $browser -eq 0 ]] || grep -E '^\s*not ok' "$build/load-test-web.log"
echo "end-to-end suite: $([[ $terminal -eq 0 ]] && echo passed || echo FAILED, see $build/load-test-e2e.log)"
echo "browser suite: $([[ $browser -eq 0 ]] && echo passed || echo FAILED, see $build/load-test-web.log)"
[[ $terminal -eq 0 && $browser -eq 0 ]]
