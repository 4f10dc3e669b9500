#!/bin/sh
# The sources' date, in seconds since 1970, which dates every release file: the last commit's
# in a clone; in the unpacked source tarball, which has no git, the date it carries in its file
# SOURCE_DATE_EPOCH (tools/source-tarball.sh writes it: the same commit's).
#   tools/source-date.sh   (from the root of the sources)
set -eu
if [ -e .git ]; then
  date=$(git log -1 --format=%ct)
elif [ -f SOURCE_DATE_EPOCH ]; then
  date=$(cat SOURCE_DATE_EPOCH)
else
  echo "the sources have no date: this is neither a git clone nor an unpacked source tarball (with its file SOURCE_DATE_EPOCH)" >&2
  exit 1
fi
case $date in
  '' | *[!0-9]*) echo "the sources' date is not a whole number of seconds" >&2; exit 1 ;;
esac
echo "$date"
