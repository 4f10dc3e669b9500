#!/bin/sh
# The Debian package installs, its program answers and its completion and manual page are
# found; removing it leaves none of its files. It changes the machine, so it runs only as root
# and only where the package is not installed already, and removes the package however it ends.
#   tools/package-install-test.sh DEB
set -eu
deb=$1
package=$(dpkg-deb --field "$deb" Package)
fail() { echo "package test: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then echo "package test skipped: installing needs root"; exit 0; fi
if dpkg-query -W "$package" >/dev/null 2>&1; then
  echo "package test skipped: $package is installed already and stays as it is"
  exit 0
fi
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||')
trap 'dpkg -r "$package" >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" >/dev/null

[ "$(/usr/bin/wheelbase-speed 12)" = "$(printf '12\t37.5')" ] || fail "wheelbase-speed 12 does not answer 37.5"
offered=$(bash -c '. /usr/share/bash-completion/completions/wheelbase-speed && COMP_WORDS=(wheelbase-speed --ex) &&
                   COMP_CWORD=1 && _wheelbase_speed && echo "${COMPREPLY[*]}"')
[ "$offered" = --explain ] || fail "the completion offers '$offered' for --ex"
man -w wheelbase-speed >/dev/null || fail "man finds no page"

dpkg -r "$package" >/dev/null
for file in $files; do
  [ ! -e "$file" ] || fail "$file is left after dpkg -r"
done
! dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^.i' || fail "$package is still installed"
echo "the package installs, answers 12 with 37.5, and dpkg -r removes all of its $(echo "$files" | wc -l) files"
