#!/usr/bin/env bash
# The release files are the same bytes from anyone's build: the last commit built twice, one
# build after the other (so at other times), in clones at other paths, under another umask,
# time zone and locale, gives the same checksums; where they differ, diffoscope shows the first
# file that does. Then the zip holds what it should, the package passes lintian, installs,
# works and goes away, and the source tarball builds with the README's command. The builds
# run one after the other: on two cores that takes as long as running them side by side.
#   tools/dist-check.sh JOBS
set -euo pipefail
jobs=$1
source=$PWD
commit=$(git rev-parse HEAD)
a=$(mktemp -d /tmp/wbs-a-XXXX)
b=$(mktemp -d /tmp/wbs-b-longer-XXXX)
trap 'rm -rf "$a" "$b"' EXIT
# Another locale than C.UTF-8: an installed one with another language if there is one.
other=$(locale -a | grep -vixE 'c|c\.utf-?8|posix' | head -n 1 || true)

# build FOLDER UMASK ZONE LOCALE: a clone of the commit in FOLDER/wheelbase-speed, and its dist.
build() {
  local started=$SECONDS
  if ! (umask "$2" && git clone -q --no-checkout "$source" "$1/wheelbase-speed" &&
        cd "$1/wheelbase-speed" && git checkout -q --detach "$commit" &&
        TZ=$3 LC_ALL=$4 make -s dist JOBS="$jobs") >"$1/dist.log" 2>&1; then
    tail -n 40 "$1/dist.log" >&2
    echo "dist-check: the build in $1 failed" >&2
    return 1
  fi
  echo "built in $1 (umask $2, TZ=$3, LC_ALL=$4) in $((SECONDS - started)) s"
}
build "$a" 022 UTC C.UTF-8
build "$b" 002 Pacific/Auckland "${other:-POSIX}"

first=$a/wheelbase-speed/dist
second=$b/wheelbase-speed/dist
cat "$first/SHA256SUMS"
if ! cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
  diff "$first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true
  while read -r _ name; do
    [[ -f $second/$name ]] || { echo "dist-check: only the first build has $name" >&2; exit 1; }
    cmp -s "$first/$name" "$second/$name" && continue
    echo "dist-check: $name differs between the builds; diffoscope says:" >&2
    diffoscope --text - "$first/$name" "$second/$name" 2>&1 | head -n 80 >&2 || true
    exit 1
  done <"$first/SHA256SUMS"
  echo "dist-check: the builds have different files" >&2
  exit 1
fi
echo "the two builds are the same bytes"

tools/windows-zip-test.sh "$first"/*-windows-x64.zip
deb=$(ls "$first"/*.deb)
echo "lintian:"
lintian --fail-on error,warning "$deb"
tools/package-install-test.sh "$deb"

# The tarball as a user gets it, built with the README's command.
mkdir "$a/unpacked"
tar -xzf "$first"/wheelbase-speed-*.tar.gz -C "$a/unpacked"
(cd "$a"/unpacked/wheelbase-speed-*/ && make -s build JOBS="$jobs" && [[ $(build/release/wheelbase-speed 12) == $'12\t37.5' ]]) ||
  { echo "dist-check: the source tarball does not build with make build" >&2; exit 1; }
echo "the source tarball builds with make build"
echo "dist-check passed in $SECONDS s"
