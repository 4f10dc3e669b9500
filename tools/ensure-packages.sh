#!/usr/bin/env bash
# Makes sure the Debian packages a task needs are installed: with apt-get when running as
# root (the package lists brought up to date first: a fresh machine has none), otherwise it
# prints the exact command, with sudo where there is one, else the line to run as root, and
# fails.
#   tools/ensure-packages.sh build|test|fuzz|bench|windows|windows-test|aarch64|aarch64-test|web|web-test|dist|dist-check
set -euo pipefail

# what is looked for (a command or a file) and the package that brings it
build=("cmake cmake" "make make" "g++ g++")
test=("${build[@]}" "valgrind valgrind" "/usr/include/gtest/gtest.h libgtest-dev" "/usr/include/gmock/gmock.h libgmock-dev"
      "/usr/include/vterm.h libvterm-dev" "pkg-config pkgconf" "man man-db" "groff groff-base"
      "clang-format clang-format" "git git" "strace strace" "python3 python3"
      "/usr/share/unicode/DerivedCoreProperties.txt unicode-data")
fuzz=("${build[@]}" "clang++ clang" "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a libclang-rt-dev")
bench=("${test[@]}" "cc gcc")
# the Windows program cross-built (perl draws its icon), and tested under wine (googletest's
# sources for its tests)
windows=("${build[@]}" "x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix" "perl perl-base")
windows_test=("${test[@]}" "${windows[@]:${#build[@]}}" "wine wine" "/usr/lib/wine/wine64 wine64"
              "/usr/src/googletest/CMakeLists.txt googletest")

# the ARM program cross-built, and tested under qemu's user-mode emulation (googletest's
# sources for its tests)
aarch64=("${build[@]}" "aarch64-linux-gnu-g++ g++-aarch64-linux-gnu")
aarch64_test=("${test[@]}" "${aarch64[@]:${#build[@]}}" "qemu-aarch64-static qemu-user-static"
              "/usr/src/googletest/CMakeLists.txt googletest")

# the web page, and its tests in a real browser (the npm packages come from package.json)
web=("${build[@]}" "emcc emscripten" "node nodejs" "npm npm" "python3 python3")
# the two browsers, the fonts the page names, and a second family the windows are tried with
# alone
web_test=("${web[@]}" "chromium chromium" "firefox-esr firefox-esr"
          "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf fonts-dejavu-core"
          "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf fonts-liberation2")

# the release files: the package by Debian's tools, the zip, the page in one file (groff-base
# has the groff command; the full groff would bring X11); and the check that two builds give
# the same bytes (diffoscope says where they differ; one of them in a French locale, made from
# the locales package's sources)
dist=("${windows[@]}" "${web[@]:${#build[@]}}" "${aarch64[@]:${#build[@]}}" "git git" "dh debhelper" "dpkg-buildpackage dpkg-dev"
      "zip zip" "groff groff-base")
dist_check=("${dist[@]}" "lintian lintian" "diffoscope diffoscope-minimal" "unzip unzip"
            "/usr/share/i18n/locales/fr_FR locales")

options=()
case "${1:-}" in
  build) wanted=("${build[@]}") ;;
  test) wanted=("${test[@]}") ;;
  fuzz) wanted=("${fuzz[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  windows-test) wanted=("${windows_test[@]}") ;;
  aarch64) wanted=("${aarch64[@]}") ;;
  aarch64-test) wanted=("${aarch64_test[@]}") ;;
  web) wanted=("${web[@]}") ;;
  web-test) wanted=("${web_test[@]}") ;;
  dist) wanted=("${dist[@]}") ;;
  # diffoscope alone recommends tools for every format there is: only what is listed.
  dist-check) wanted=("${dist_check[@]}"); options=(--no-install-recommends) ;;
  *) echo "usage: $0 build|test|fuzz|bench|windows|windows-test|aarch64|aarch64-test|web|web-test|dist|dist-check" >&2; exit 2 ;;
esac

missing=()
for entry in "${wanted[@]}"; do
  what=${entry% *}
  package=${entry##* }
  if [[ $what == /* ]]; then compgen -G "$what" >/dev/null && continue
  else command -v "$what" >/dev/null 2>&1 && continue
  fi
  missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  install="apt-get install -y ${options[*]}${options[*]:+ }${missing[*]}"
  if command -v sudo >/dev/null 2>&1; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo $install" >&2
  else
    echo "Missing packages. As root (su - opens a shell as root), run:" >&2
    echo "  apt-get update && $install" >&2
  fi
  exit 1
fi
# Two targets run side by side (CI's ARM tests beside the rest) may both install: one at a
# time, each waiting for the other and for any other user of dpkg.
exec 9>"${TMPDIR:-/tmp}/wheelbase-speed-packages.lock"
flock 9
echo "Installing ${missing[*]} ..." >&2
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq >/dev/null
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
