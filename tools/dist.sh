#!/bin/sh
# The release files, all or none: the last release's files go first, then the packages are
# installed, and only then is the sources' date read (git may come with them); the files are
# made in a folder of their own and moved into DIST only when every one of them is, so that a
# step that fails leaves no release file. The source tarball, the Debian package built from
# it, the Windows zip, the page in one file, and their checksums.
#   tools/dist.sh VERSION DIST JOBS WINDOWS_BUILD SINGLE_PAGE
# from the root of the sources; `make windows web-one` makes the Windows build's folder and the
# page in one file.
set -eu
version=$1
dist=$2
jobs=$3
windows=$4
page=$5
work=build/dist
made=$work/release
rm -rf "$dist" "$work"
tools/ensure-packages.sh dist
SOURCE_DATE_EPOCH=$(tools/source-date.sh)
export SOURCE_DATE_EPOCH
if [ -e .git ] && ! git diff --quiet HEAD; then
  echo "make dist: the changes not committed are left out of the tarball and the package" >&2
fi
mkdir -p "$made"
tarball=$made/wheelbase-speed-$version.tar.gz
tools/source-tarball.sh "$version" "$tarball"
tools/debian-package.sh "$tarball" "$work/deb" "$made" "$jobs"
make -s windows web-one JOBS="$jobs" >/dev/null
tools/windows-zip.sh "$version" "$windows/wheelbase-speed.exe" "$windows/wheelbase-speed.1" \
  "$work/zip" "$made/wheelbase-speed-$version-windows-x64.zip"
cp "$page" "$made/"
(cd "$made" && files=$(LC_ALL=C ls) && sha256sum $files >SHA256SUMS)
mkdir -p "$(dirname "$dist")"
mv "$made" "$dist"
cat "$dist/SHA256SUMS"
