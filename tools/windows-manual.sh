#!/bin/sh
# The Windows zip's manual as plain text, from the one manual page: its Windows form (the
# register Windows), no hyphens, no overstrikes, no escape sequences.
#   tools/windows-manual.sh MANUAL_PAGE
set -eu
groff -t -man -Tascii -P-cbou -rWindows=1 "$1"
