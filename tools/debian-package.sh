#!/bin/sh
# The Debian package, built by Debian's own tools from the source tarball unpacked in WORK, so
# that it holds what the tarball holds and nothing else of this tree.
#   tools/debian-package.sh TARBALL WORK OUTPUT_FOLDER JOBS
set -eu
tarball=$1
work=$2
output=$(cd "$3" && pwd)
jobs=$4
rm -rf "$work"
mkdir -p "$work"
tar -xzf "$tarball" -C "$work"
cd "$work"/wheelbase-speed-*/
if ! dpkg-buildpackage -b -us -uc -j"$jobs" >../build.log 2>&1; then
  tail -n 40 ../build.log >&2
  exit 1
fi
cp ../*.deb "$output"/
