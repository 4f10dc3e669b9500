#!/bin/sh
# The set-up says how to install what is missing: as a user, the line with sudo where there is
# one, else the line to run as root, the package lists brought up to date first; as root, it
# runs apt-get update before apt-get install. The machine is stood in for by a folder of
# stand-ins on PATH (id, sudo, apt-get), on which no tool the set-up looks for is found.
#   ensure_packages_test.sh SOURCE_DIR WORK_DIR
set -eu
script=$1/tools/ensure-packages.sh
work=$2
bash=$(command -v bash)
fail() { echo "$*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/bin"
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
stand_in apt-get "echo \"\$*\" >>'$work/apt-get.log'"
stand_in flock 'exit 0'

# run UID TASK: the set-up's status, its messages in $work/said.
run() {
  stand_in id "echo $1"
  rm -f "$work/apt-get.log"
  status=0
  PATH=$work/bin "$bash" "$script" "$2" 2>"$work/said" >/dev/null || status=$?
}
said() { grep -qxF -- "$1" "$work/said" || fail "for $2 it does not say '$1' but: $(cat "$work/said")"; }

# A user, with sudo and without.
stand_in sudo 'exit 0'
run 1000 build
[ "$status" -eq 1 ] || fail "a user without the packages gets status $status"
said "  sudo apt-get update && sudo apt-get install -y cmake make g++" "a user with sudo"
rm "$work/bin/sudo"
run 1000 build
[ "$status" -eq 1 ] || fail "a user without sudo gets status $status"
said "  apt-get update && apt-get install -y cmake make g++" "a user without sudo"
! grep -q sudo "$work/said" || fail "without sudo it still names sudo: $(cat "$work/said")"
# The options go into the line; the groff command comes from groff-base, without X11.
run 1000 dist-check
grep -q '^  apt-get update && apt-get install -y --no-install-recommends .* groff-base' "$work/said" ||
  fail "the release check's line is not as it should be: $(cat "$work/said")"
[ -z "$(grep -oE '(^| )groff( |$)' "$work/said")" ] || fail "it names the full groff: $(cat "$work/said")"
[ ! -e "$work/apt-get.log" ] || fail "a user's set-up ran apt-get"

# Root: the lists first, then the packages.
run 0 build
[ "$status" -eq 0 ] || fail "root's set-up ends with status $status: $(cat "$work/said")"
lock='-o DPkg::Lock::Timeout=600'
[ "$(cat "$work/apt-get.log")" = "$(printf '%s update -qq\n%s install -y -qq cmake make g++' "$lock" "$lock")" ] ||
  fail "root's set-up ran apt-get as: $(cat "$work/apt-get.log")"
echo "the set-up says how to install, with sudo or as root, and updates before it installs"
