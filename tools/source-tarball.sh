#!/bin/sh
# The sources as a tarball, the same bytes wherever it is made, carrying their date in the file
# SOURCE_DATE_EPOCH, which the build reads where there is no git. In a clone: the last commit,
# by git archive, which dates every entry by the commit and gives fixed modes. In an unpacked
# tarball: the tree as it is, less what .gitignore leaves out (what the builds make), through
# a throw-away index, dated by the file it carries. gzip leaves out its own name and time.
#   tools/source-tarball.sh VERSION OUTPUT   (from the root of the sources, SOURCE_DATE_EPOCH set)
set -eu
version=$1
output=$2
: "${SOURCE_DATE_EPOCH:?the sources date the tarball}"
prefix=wheelbase-speed-$version/
if [ -e .git ]; then
  git -c tar.umask=0022 archive --format=tar --prefix="$prefix" \
    --add-virtual-file="${prefix}SOURCE_DATE_EPOCH:$SOURCE_DATE_EPOCH
" HEAD | gzip -n -9 >"$output"
  exit 0
fi
# No one's own settings choose what goes in: not their ignore files, hooks or templates.
index=$(mktemp -d)
trap 'rm -rf "$index"' EXIT
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
git init -q --bare --template= "$index"
export GIT_DIR="$index" GIT_WORK_TREE=.
export GIT_AUTHOR_NAME=wheelbase-speed GIT_AUTHOR_EMAIL= GIT_COMMITTER_NAME=wheelbase-speed
export GIT_COMMITTER_EMAIL= GIT_AUTHOR_DATE="@$SOURCE_DATE_EPOCH +0000" GIT_COMMITTER_DATE="@$SOURCE_DATE_EPOCH +0000"
git add -A
commit=$(echo "the sources of wheelbase-speed $version" | git commit-tree "$(git write-tree)")
git -c tar.umask=0022 archive --format=tar --prefix="$prefix" "$commit" | gzip -n -9 >"$output"
