#!/bin/sh
# `make install` honours PREFIX and DESTDIR and installs a stripped binary beside its manual
# page and its bash completion; `make uninstall` removes what it installed.
#   install_test.sh SOURCE_DIR WORK_DIR
set -eu
source=$1
work=$2
rm -rf "$work"
stage=$work/stage
fail() { echo "$*" >&2; exit 1; }

make -s -C "$source" install RELEASE="$work/release" PREFIX=/opt/wbs DESTDIR="$stage" >/dev/null
binary=$stage/opt/wbs/bin/wheelbase-speed
page=$stage/opt/wbs/share/man/man1/wheelbase-speed.1
[ -x "$binary" ] || fail "no program at $binary"
[ -f "$page" ] || fail "no manual page at $page"
completion=$stage/opt/wbs/share/bash-completion/completions/wheelbase-speed
[ -f "$completion" ] || fail "no bash completion at $completion"
! readelf -S "$binary" | grep -q '\.symtab' || fail "the installed program is not stripped"
[ "$(find "$stage" -type f | wc -l)" -eq 3 ] || fail "more than the program, its page and its completion: $(find "$stage" -type f)"

make -s -C "$source" uninstall RELEASE="$work/release" DESTDIR="$stage" >/dev/null
[ -z "$(find "$stage" -type f)" ] || fail "left after uninstall: $(find "$stage" -type f)"
