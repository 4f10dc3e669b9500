#!/usr/bin/env bash
# The release files are the same bytes from anyone's build: the last commit built twice, one
# build after the other (so at other times), in clones at other paths (the second's folder has
# a blank and a letter outside ASCII), under another umask, time zone and locale (the second
# in French), gives the same checksums; where they differ, diffoscope shows the first file that
# does. The second build starts as on a fresh machine: git is found only once the set-up has
# installed it (where the set-up installs, as root). Then the zip holds what it should, the
# package passes lintian, installs, works and goes away; the source tarball builds with the
# README's command, its own make dist gives the release's files but the tarball, and
# dpkg-buildpackage alone in it gives the release's package; and a make dist whose last step
# fails leaves no release file. The builds run one after the other: on two cores that takes as
# long as running them side by side.
#   tools/dist-check.sh JOBS
set -euo pipefail
jobs=$1
source=$PWD
commit=$(git rev-parse HEAD)
a=$(mktemp -d /tmp/wbs-a-XXXX)
b=$(mktemp -d "/tmp/wbs b é-XXXX")
trap 'rm -rf "$a" "$b"' EXIT
fail() { echo "dist-check: $*" >&2; exit 1; }

# The French locale, made from the locales package's sources into a folder of the check's own
# (LOCPATH), so that the machine's locales stay as they are.
mkdir "$b/locales"
localedef -i fr_FR -f UTF-8 "$b/locales/fr_FR.UTF-8"
[[ $(LOCPATH=$b/locales LC_ALL=fr_FR.UTF-8 locale decimal_point 2>&1) == , ]] ||
  fail "the French locale could not be made"

# fresh_path FOLDER: a PATH on which git is missing until apt-get installs it (FOLDER without a
# blank: the build tools take make by its path unquoted). FOLDER/bin holds
# every program of the folders on PATH that hold git, but git and apt-get; its apt-get records
# what it is asked in FOLDER/apt-get.log and, asked to install git, puts git there.
fresh_path() {
  local bin=$1/bin git path dir program entries
  git=$(command -v git)
  path=$bin
  mkdir -p "$bin"
  IFS=: read -ra entries <<<"$PATH"
  for dir in "${entries[@]}"; do
    [[ -e $dir/git ]] || { path+=:$dir; continue; }
    for program in "$dir"/*; do
      [[ ${program##*/} == @(git|apt-get) || -e $bin/${program##*/} ]] || ln -s "$program" "$bin/"
    done
  done
  printf '#!/bin/bash\necho "$*" >>%q\n' "$1/apt-get.log" >"$bin/apt-get"
  printf 'case " $* " in *" install "*" git "*) ln -s %q %q ;; esac\n' "$git" "$bin/git" >>"$bin/apt-get"
  chmod +x "$bin/apt-get"
  echo "$path"
}

# build FOLDER UMASK NAME=VALUE...: a clone of the commit in FOLDER/wheelbase-speed, and its
# dist, made with those variables set.
build() {
  local started=$SECONDS
  if ! (umask "$2" && git clone -q --no-checkout "$source" "$1/wheelbase-speed" &&
        cd "$1/wheelbase-speed" && git checkout -q --detach "$commit" &&
        env "${@:3}" make -s dist JOBS="$jobs") >"$1/dist.log" 2>&1; then
    tail -n 40 "$1/dist.log" >&2
    fail "the build in $1 failed"
  fi
  local settings=("${@:3}")
  echo "built in $1 (umask $2, ${settings[*]/#PATH=*/git missing at first}) in $((SECONDS - started)) s"
}

# same FIRST SECOND [NAME]: the two folders hold the same files, byte for byte, but NAME (and
# its line in the checksums); diffoscope shows the first file that differs.
same() {
  local name
  if cmp -s <(awk -v skip="${3:-}" '$2 != skip' "$1/SHA256SUMS") <(awk -v skip="${3:-}" '$2 != skip' "$2/SHA256SUMS"); then
    return 0
  fi
  diff "$1/SHA256SUMS" "$2/SHA256SUMS" >&2 || true
  while read -r _ name; do
    [[ $name == "${3:-}" ]] && continue
    [[ -f $2/$name ]] || fail "only $1 has $name"
    cmp -s "$1/$name" "$2/$name" && continue
    echo "dist-check: $name differs between $1 and $2; diffoscope says:" >&2
    diffoscope --text - "$1/$name" "$2/$name" 2>&1 | head -n 80 >&2 || true
    exit 1
  done <"$1/SHA256SUMS"
  fail "$1 and $2 have different files"
}

build "$a" 022 TZ=UTC LC_ALL=C.UTF-8
if [[ $(id -u) -eq 0 ]]; then
  build "$b" 002 TZ=Pacific/Auckland LC_ALL=fr_FR.UTF-8 LOCPATH="$b/locales" PATH="$(fresh_path "$a/fresh")"
  lock='-o DPkg::Lock::Timeout=600'
  [[ $(head -n 2 "$a/fresh/apt-get.log") == "$lock update -qq"$'\n'"$lock install -y -qq git" ]] ||
    fail "the set-up did not update the package lists and install git: $(cat "$a/fresh/apt-get.log")"
  echo "the second build found git only once the set-up had installed it"
else
  echo "(the second build finds git from the start: the set-up installs only as root)"
  build "$b" 002 TZ=Pacific/Auckland LC_ALL=fr_FR.UTF-8 LOCPATH="$b/locales"
fi

first=$a/wheelbase-speed/dist
second=$b/wheelbase-speed/dist
cat "$first/SHA256SUMS"
same "$first" "$second"
echo "the two builds are the same bytes"

tools/windows-zip-test.sh "$first"/*-windows-x64.zip
deb=$(ls "$first"/*_amd64.deb)
for package in "$first"/*.deb; do
  echo "lintian on ${package##*/}:"
  lintian --fail-on error,warning "$package"
done
tools/package-install-test.sh "$deb"

# The tarball as a user or a packager gets it, without git: it builds with the README's
# command; its make dist gives the release's files (the tarball, made anew from the unpacked
# tree, aside); dpkg-buildpackage alone gives the release's package. Each reads the date the
# tarball carries, none from the environment.
tarball=$(ls "$first"/*.tar.gz | grep -v -- -linux-)  # the sources, not a program
mkdir "$a/unpacked" "$a/plain"
tar -xzf "$tarball" -C "$a/unpacked"
tar -xzf "$tarball" -C "$a/plain"
unpacked=$(echo "$a"/unpacked/wheelbase-speed-*)
(cd "$unpacked" && make -s build JOBS="$jobs" && [[ $(build/release/wheelbase-speed 12) == $'12\t37.5' ]]) ||
  fail "the source tarball does not build with make build"
echo "the source tarball builds with make build"
(cd "$unpacked" && env -u SOURCE_DATE_EPOCH make -s dist JOBS="$jobs") >"$a/unpacked.log" 2>&1 ||
  { tail -n 40 "$a/unpacked.log" >&2; fail "make dist fails in the unpacked source tarball"; }
same "$first" "$unpacked/dist" "${tarball##*/}"
echo "make dist in the unpacked source tarball gives the release's files but the tarball"
(cd "$a"/plain/wheelbase-speed-*/ && env -u SOURCE_DATE_EPOCH dpkg-buildpackage -b -us -uc -j"$jobs") >"$a/plain.log" 2>&1 ||
  { tail -n 40 "$a/plain.log" >&2; fail "dpkg-buildpackage fails in the unpacked source tarball"; }
cmp -s "$a"/plain/*.deb "$deb" || {
  diffoscope --text - "$deb" "$a"/plain/*.deb 2>&1 | head -n 80 >&2 || true
  fail "dpkg-buildpackage in the unpacked source tarball gives another package"
}
echo "dpkg-buildpackage in the unpacked source tarball gives the release's package"

# All or none: the checksums, the last step, cannot be written; make dist fails, and dist/
# holds neither the files made before that step nor the last release.
mkdir "$a/failing"
printf '#!/bin/bash\necho "$*" >%q\nexit 1\n' "$a/failing/asked" >"$a/failing/sha256sum"
chmod +x "$a/failing/sha256sum"
if (cd "$b/wheelbase-speed" && PATH=$a/failing:$PATH make -s dist JOBS="$jobs") >"$a/failing.log" 2>&1; then
  fail "make dist ends with status 0 though its last step failed"
fi
# The stand-in was asked for the checksums of every release file: the last step was reached.
released=$(cd "$first" && LC_ALL=C ls | grep -vx SHA256SUMS | tr '\n' ' ')
[[ "$(cat "$a/failing/asked" 2>/dev/null) " == "$released" ]] ||
  fail "make dist failed before its last step: $(tail -n 5 "$a/failing.log")"
left=$(ls -A "$b/wheelbase-speed/dist" 2>/dev/null || true)
[[ -z $left ]] || fail "a failed make dist leaves in dist/: $left"
echo "a make dist whose last step fails ends non-zero and leaves no release file"
echo "dist-check passed in $SECONDS s"
