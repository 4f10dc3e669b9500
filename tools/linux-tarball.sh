#!/bin/sh
# A Linux program for any Linux of its processor: the static program (no interpreter, no
# shared library: it is refused otherwise), stripped, with its manual page, its bash
# completion, the README and the licence, in one folder. The same bytes from every build:
# each file dated by the sources (SOURCE_DATE_EPOCH), fixed modes and owner, the names in
# order, gzip without its own name and time.
#   tools/linux-tarball.sh VERSION MACHINE STRIP PROGRAM MANUAL_PAGE COMPLETION WORK OUTPUT
#   (MACHINE: x86_64 or aarch64; STRIP: the binutils strip for it; from the root of the sources)
set -eu
version=$1
machine=$2
strip=$3
program=$4
page=$5
completion=$6
work=$7
output=$(cd "$(dirname "$8")" && pwd)/$(basename "$8")
: "${SOURCE_DATE_EPOCH:?the sources date the files}"
if readelf -lW "$program" | grep -q 'Requesting program interpreter' ||
  readelf -dW "$program" | grep -q '(NEEDED)'; then
  echo "linux-tarball: $program is not static" >&2
  exit 1
fi
folder=wheelbase-speed-$version-linux-$machine
rm -rf "$work"
mkdir -p "$work/$folder"
"$strip" -o "$work/$folder/wheelbase-speed" "$program"
cp "$page" "$work/$folder/wheelbase-speed.1"
cp "$completion" "$work/$folder/wheelbase-speed.bash-completion"
cp README.md LICENSE "$work/$folder/"
chmod 644 "$work/$folder"/*
chmod 755 "$work/$folder" "$work/$folder/wheelbase-speed"
touch -d "@$SOURCE_DATE_EPOCH" "$work/$folder" "$work/$folder"/*
cd "$work"
LC_ALL=C tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
  --mtime="@$SOURCE_DATE_EPOCH" -cf - "$folder" | gzip -n -9 >"$output"
