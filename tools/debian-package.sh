#!/bin/sh
# The Debian packages, built by Debian's own tools from the source tarball unpacked in WORK, so
# that each holds what the tarball holds and nothing else of this tree: for amd64, and for
# arm64 by the same dpkg-buildpackage cross-building with Debian's cross compiler (its tests,
# which would need an ARM machine, are left to make aarch64-test; its build dependencies are
# the build machine's, which the check of them cannot see for another architecture).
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
if ! DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -b -aarm64 -Pcross,nocheck -d -us -uc \
  -j"$jobs" >../build-arm64.log 2>&1; then
  tail -n 40 ../build-arm64.log >&2
  exit 1
fi
cp ../*.deb "$output"/
