#!/bin/sh
# The release files, all or none: the last release's files go first, then the packages are
# installed, and only then is the sources' date read (git may come with them); the files are
# made in a folder of their own and moved into DIST only when every one of them is, so that a
# step that fails leaves no release file. The source tarball, the Debian package built from
# it, the static Linux programs for x86-64 and aarch64 in a tarball each, the Windows zip, the
# page in one file, and their checksums, with those of the programs inside the tarballs and
# the zip (a validation record names the program file's), by the paths they unpack to.
#   tools/dist.sh VERSION DIST JOBS WINDOWS_BUILD SINGLE_PAGE RELEASE_BUILD AARCH64_BUILD
# from the root of the sources; `make windows web-one build aarch64` makes the Windows build's
# folder, the page in one file and the two Linux builds.
set -eu
version=$1
dist=$2
jobs=$3
windows=$4
page=$5
release=$6
arm=$7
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
make -s windows web-one build aarch64 JOBS="$jobs" >/dev/null
for machine in x86_64 aarch64; do
  case $machine in
    x86_64) build=$release strip=strip ;;
    aarch64) build=$arm strip=aarch64-linux-gnu-strip ;;
  esac
  # The manual page and the completion are the same for both: the build machine's makes them.
  tools/linux-tarball.sh "$version" $machine $strip "$build/wheelbase-speed" \
    "$release/wheelbase-speed.1" "$release/wheelbase-speed.bash-completion" "$work/linux-$machine" \
    "$made/wheelbase-speed-$version-linux-$machine.tar.gz"
done
tools/windows-zip.sh "$version" "$windows/wheelbase-speed.exe" "$windows/wheelbase-speed.1" \
  "$work/zip" "$made/wheelbase-speed-$version-windows-x64.zip"
cp "$page" "$made/"
programs=$work/programs
for machine in x86_64 aarch64; do
  mkdir -p "$programs/wheelbase-speed-$version-linux-$machine"
  cp "$work/linux-$machine/wheelbase-speed-$version-linux-$machine/wheelbase-speed" \
    "$programs/wheelbase-speed-$version-linux-$machine/"
done
mkdir -p "$programs/wheelbase-speed-$version-windows-x64"
cp "$work/zip/wheelbase-speed-$version-windows-x64/wheelbase-speed.exe" \
  "$programs/wheelbase-speed-$version-windows-x64/"
files=$(cd "$made" && LC_ALL=C ls)
inside=$(cd "$programs" && LC_ALL=C find . -type f | sed 's|^\./||' | LC_ALL=C sort)
(cd "$made" && sha256sum $files) >"$work/SHA256SUMS"
(cd "$programs" && sha256sum $inside) >>"$work/SHA256SUMS"
mv "$work/SHA256SUMS" "$made/SHA256SUMS"
mkdir -p "$(dirname "$dist")"
mv "$made" "$dist"
cat "$dist/SHA256SUMS"
