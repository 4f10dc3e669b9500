#!/bin/sh
# The README names every Debian package the set-up installs, so a reader knows what the two
# commands will put on the machine; and the first command it gives is the one a bare Debian
# needs before any make command can run.
#   readme_packages_test.sh SOURCE_DIR
set -eu
source=$1
missing=""
for package in $(grep -oE '"[^" ]+ [^" ]+"' "$source/tools/ensure-packages.sh" | tr -d '"' | awk '{print $2}' | sort -u); do
  grep -qF "\`$package\`" "$source/README.md" || missing="$missing $package"
done
[ -z "$missing" ] || { echo "README does not name:$missing" >&2; exit 1; }
first=$(grep -m 1 '^    [^ ]' "$source/README.md" | sed 's/^ *//')
[ "$first" = "apt-get update && apt-get install -y make" ] ||
  { echo "README's first command is not the bare Debian's first step but: $first" >&2; exit 1; }
