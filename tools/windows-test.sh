#!/usr/bin/env bash
# The Windows program's tests under wine: its unit tests cross-built and run by CTest through
# wine, then the .exe end to end in a pseudo-terminal. One wine server is kept running for
# the whole run (each test then starts in milliseconds) and stopped at the end.
#   tools/windows-test.sh WINDOWS_BUILD LINUX_TEST_BUILD JOBS
set -euo pipefail
# Debian's wine starts without its preloader, which would reserve the address where Windows
# programs find the system's shared data (0x7ffe0000). The heap is placed at random, and now
# and then (about one start in 2000 here) it lies over that address: the program then dies at
# its start ("failed to map the shared user data"). Without address randomisation, for this
# script and every wine process it starts, the heap follows the loader and never gets there.
read -r personality </proc/self/personality
if (((16#$personality & 16#0040000) == 0)); then exec setarch "$(uname -m)" -R "$0" "$@"; fi
windows=$1 linux=$2 jobs=$3
export WINEPREFIX=$PWD/$windows/wine
set -a
source cmake/wine-environment
set +a

cmake -S . -B "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DWBS_TESTS=ON >/dev/null
# A new prefix takes wine some seconds to set up, once. The server wineboot starts is not
# kept: it ends a moment after the last program, and a test starting meanwhile meets a server
# that is ending. So it is waited for, a server an interrupted run left is ended, and the
# tests get a kept one of their own.
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first program starts wine's own services; started alone, before the tests start many.
wine cmd.exe /c exit >/dev/null 2>&1
cmake --build "$windows" -j "$jobs" >/dev/null
ctest --test-dir "$windows" -j "$jobs" --output-on-failure --timeout 30

cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON \
  -DWBS_WINDOWS_BUILD="$PWD/$windows" >/dev/null
cmake --build "$linux" -j "$jobs" --target windows_e2e_tests >/dev/null
"$linux/tests/windows_e2e_tests" --gtest_brief=1
