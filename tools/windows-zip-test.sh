#!/bin/sh
# The Windows zip holds its folder of four files: the program (a PE file), and the README, the
# manual and the licence as text with CR LF line ends and nothing a plain text editor would
# show as noise (no escape sequences, no overstrikes).
#   tools/windows-zip-test.sh ZIP
set -eu
zip=$1
folder=$(basename "$zip" .zip)
fail() { echo "zip test: $*" >&2; exit 1; }
expected=$(printf '%s\n' LICENSE.txt README.txt wheelbase-speed.exe wheelbase-speed.txt | sed "s|^|$folder/|")
[ "$(unzip -Z1 "$zip")" = "$expected" ] || fail "the zip holds $(unzip -Z1 "$zip" | tr '\n' ' ')"
[ "$(unzip -p "$zip" "$folder/wheelbase-speed.exe" | head -c 2)" = MZ ] || fail "the program is no Windows program"
for text in LICENSE.txt README.txt wheelbase-speed.txt; do
  lines=$(unzip -p "$zip" "$folder/$text" | wc -l)
  [ "$lines" -gt 0 ] || fail "$text is empty"
  [ "$(unzip -p "$zip" "$folder/$text" | grep -c "$(printf '\r')\$")" -eq "$lines" ] || fail "$text has a line without CR LF"
  ! unzip -p "$zip" "$folder/$text" | grep -q "$(printf '[\033\010]')" || fail "$text holds escapes or overstrikes"
done
unzip -p "$zip" "$folder/LICENSE.txt" | grep -q "^MIT License" || fail "LICENSE.txt is not the licence"
unzip -p "$zip" "$folder/wheelbase-speed.txt" | grep -q "^EXIT STATUS" || fail "wheelbase-speed.txt is not the manual"
echo "the zip holds the program, its README, manual and licence with CR LF ends"
