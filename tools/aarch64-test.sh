#!/usr/bin/env bash
# The ARM (aarch64) program, cross-built, under qemu's user-mode emulation: its unit tests
# (CTest runs them through the toolchain's emulator), its self-test, the command line byte
# for byte as the x86-64 program answers it (its explanations too, but for the number read
# and the extended result, which its binary128 long double holds with 113 bits), and one
# full-screen run in a pseudo-terminal by the build machine's end-to-end suite.
#   tools/aarch64-test.sh AARCH64_BUILD X86_64_PROGRAM LINUX_TEST_BUILD JOBS
# (the Linux test build made: its end-to-end suite is run as it is)
set -euo pipefail
arm=$1 reference=$2 linux=$3 jobs=$4
emulator=qemu-aarch64-static

cmake -S . -B "$arm" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  -DWBS_TESTS=ON -Wno-dev >/dev/null
cmake --build "$arm" -j "$jobs" >/dev/null
started=$SECONDS
ctest --test-dir "$arm" -j "$jobs" --output-on-failure --timeout 600
echo "the unit tests under qemu: $((SECONDS - started)) s"

program=$arm/wheelbase-speed
started=$SECONDS
record=$("$emulator" "$program" --self-test) || { echo "$record"; echo "$program: validation FAILED" >&2; exit 1; }
grep -q 'computed c58a99e0ec609806  passed' <<<"$record"
grep -q '^Built for:    Linux ARM64, GCC ' <<<"$record" || { echo "$record"; echo "$program: not named as ARM" >&2; exit 1; }
echo "$program: validation PASSED under qemu in $((SECONDS - started)) s"
tools/same-answers.sh --other-extended "$reference" "$emulator" "$program"

WBS_E2E_WRAPPER=$emulator WBS_E2E_BINARY=$PWD/$program WBS_E2E_SLOWDOWN=4 "$linux/tests/e2e_tests" \
  --gtest_brief=1 --gtest_filter='EndToEnd.FarewellScreenThenTheProgramEndsByItselfAndRestoresTheTerminal'
