#!/bin/sh
# The Windows zip's README and manual are for Windows users: every line within 80 columns, no
# word hyphenated across lines in the manual, nothing of the other systems (bash, signals,
# Ctrl+D, a Linux path), and what a user who never opened a console needs. The manual page of
# the same source keeps what is its own.
#   tests/windows_texts_test.sh SOURCES MANUAL_PAGE
set -eu
sources=$1
page=$2
fail() { echo "windows texts: $*" >&2; exit 1; }
manual=$("$sources/tools/windows-manual.sh" "$page")
readme=$(sed 's/@VERSION@/0.0.0/g' "$sources/doc/windows-readme.txt")

widest() { printf '%s\n' "$1" | awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }'; }
for text in manual readme; do
  eval "content=\$$text"
  [ "$(widest "$content")" -le 80 ] ||
    fail "the $text has a line of $(widest "$content") columns: $(printf '%s\n' "$content" | awk 'length($0) > 80' | head -n 1)"
done
! printf '%s\n' "$manual" | grep -Eq '[[:alpha:]]-$' ||
  fail "the manual hyphenates: $(printf '%s\n' "$manual" | grep -E '[[:alpha:]]-$' | head -n 1)"
for foreign in bash SIGTERM SIGHUP SIGINT Ctrl+D /usr/ '128+N' 'head -1' TERM; do
  ! printf '%s\n' "$manual" | grep -qw -- "$foreign" || fail "the manual speaks of $foreign"
done
synopsis=$(printf '%s\n' "$manual" | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p')
printf '%s\n' "$synopsis" | grep -q -- '--keycodes' || fail "the synopsis lacks --keycodes"
for own in 'Ctrl+Z and Enter' 'File Explorer' '129' 'Press any key to close this window.' \
  'delete its folder'; do
  printf '%s\n' "$manual" | tr '\n' ' ' | grep -qiF -- "$own" || fail "the manual does not say $own"
done
for own in 'type  cmd' 'Open in Terminal' '.\wheelbase-speed.exe' 'To quit' 'Error 6' \
  'Ctrl+Z and Enter' 'Delete its folder' 'nothing in the registry' '--self-test'; do
  printf '%s\n' "$readme" | grep -qF -- "$own" || fail "the README does not say $own"
done
linux=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
for own in SIGTERM Ctrl+D bash-completion; do
  printf '%s\n' "$linux" | grep -qF -- "$own" || fail "the manual page lost $own"
done
echo "README.txt: $(printf '%s\n' "$readme" | wc -l) lines, at most $(widest "$readme") columns;" \
  "wheelbase-speed.txt: $(printf '%s\n' "$manual" | wc -l) lines, at most $(widest "$manual") columns"
