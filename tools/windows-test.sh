#!/usr/bin/env bash
# The Windows program's tests under wine: its unit tests cross-built and run by CTest through
# wine, then the .exe end to end in a pseudo-terminal. One wine server is kept running for
# the whole run (each test then starts in milliseconds) and stopped at the end.
#   tools/windows-test.sh WINDOWS_BUILD LINUX_TEST_BUILD JOBS
set -euo pipefail
windows=$1 linux=$2 jobs=$3
export WINEPREFIX=$PWD/$windows/wine
set -a
source cmake/wine-environment
set +a

cmake -S . -B "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DWBS_TESTS=ON >/dev/null
# A new prefix takes wine some seconds to set up, once. The server wineboot starts is not
# kept: it ends a moment after the last program, and a test starting meanwhile meets a server
# that is ending. So it is waited for, and the kept server started after it.
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
wineserver -p 2>/dev/null || true  # already running and kept: kept
first=$(mktemp)  # the first end-to-end run's report
trap 'rm -f "$first"; wineserver -k 2>/dev/null || true' EXIT
# The first program starts wine's own services; started alone, before the tests start many.
wine cmd.exe /c exit >/dev/null 2>&1
cmake --build "$windows" -j "$jobs" >/dev/null
# Each test takes well under a second; now and then a wine process hangs at its start or end,
# so a test that times out is run once more (a real failure fails both times).
ctest --test-dir "$windows" -j "$jobs" --output-on-failure --timeout 30 --repeat until-pass:2

cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON \
  -DWBS_WINDOWS_BUILD="$PWD/$windows" >/dev/null
cmake --build "$linux" -j "$jobs" --target windows_e2e_tests >/dev/null
# The same holds end to end: a test that failed is run once more, after the report of its
# first run (with the screen it ended on), and the second run decides.
e2e=$linux/tests/windows_e2e_tests
if ! "$e2e" --gtest_brief=1 2>&1 | tee "$first"; then
  failed=$(sed -n 's/^\[  FAILED  \] \([^ ]*\) (.*/\1/p' "$first" | paste -sd: -)
  [[ -n $failed ]] || exit 1
  echo "windows-test: running once more what failed: $failed"
  "$e2e" --gtest_brief=1 --gtest_filter="$failed"
fi
