#!/bin/sh
# The Windows zip: the program, its README and manual as text with CR LF line ends, and the
# licence, in one folder. The same bytes from every build: each file's time is the sources'
# (SOURCE_DATE_EPOCH), stored as UTC; fixed modes; the names in a fixed order; no extra fields.
#   tools/windows-zip.sh VERSION EXE MANUAL_PAGE WORK OUTPUT   (from the root of the sources)
set -eu
version=$1
exe=$2
page=$3
work=$4
output=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
: "${SOURCE_DATE_EPOCH:?the sources date the files}"
folder=wheelbase-speed-$version-windows-x64
rm -rf "$work"
mkdir -p "$work/$folder"
crlf() { sed 's/$/\r/'; }
sed "s/@VERSION@/$version/g" doc/windows-readme.txt | crlf >"$work/$folder/README.txt"
tools/windows-manual.sh "$page" | crlf >"$work/$folder/wheelbase-speed.txt"
crlf <LICENSE >"$work/$folder/LICENSE.txt"
cp "$exe" "$work/$folder/wheelbase-speed.exe"
chmod 644 "$work/$folder"/*
chmod 755 "$work/$folder/wheelbase-speed.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$work/$folder" "$work/$folder"/*
rm -f "$output"
cd "$work"
TZ=UTC LC_ALL=C zip -q -X -D -9 "$output" "$folder/LICENSE.txt" "$folder/README.txt" \
  "$folder/wheelbase-speed.exe" "$folder/wheelbase-speed.txt"
