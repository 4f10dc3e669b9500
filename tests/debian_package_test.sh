#!/bin/sh
# The Debian package says what the project says: its version is the project's, and its
# copyright file carries the holder and the terms of LICENSE.
#   debian_package_test.sh SOURCE_DIR PROJECT_VERSION
set -eu
source=$1
version=$2
fail() { echo "$*" >&2; exit 1; }

head -n 1 "$source/debian/changelog" | grep -qF "wheelbase-speed ($version-" ||
  fail "debian/changelog's first entry is not version $version: $(head -n 1 "$source/debian/changelog")"

holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qxF "Copyright: $holder" "$source/debian/copyright" || fail "debian/copyright does not name '$holder'"
# The licence's paragraph, as the plain text it stands for.
terms=$(sed -n '/^License: Expat$/,$p' "$source/debian/copyright" | sed '1,/^License: Expat$/d' |
        sed -n '/^ /,$p' | sed 's/^ //; s/^\.$//')
[ "$terms" = "$(sed '1,4d' "$source/LICENSE")" ] || fail "debian/copyright's terms are not those of LICENSE"
