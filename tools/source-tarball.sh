#!/bin/sh
# The sources of the last commit as a tarball, the same bytes wherever it is made: git archive
# dates every entry by the commit and gives fixed modes, gzip leaves out its own name and time.
#   tools/source-tarball.sh VERSION OUTPUT
set -eu
version=$1
output=$2
git -c tar.umask=0022 archive --format=tar --prefix="wheelbase-speed-$version/" HEAD |
  gzip -n -9 >"$output"
