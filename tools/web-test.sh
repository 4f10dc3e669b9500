#!/usr/bin/env bash
# The browser suite in Chromium and in Firefox ESR at the same time, on the page's folder or on
# the page in one file: each browser's report is printed whole once both have ended, so that
# the two never interleave; a failure in either fails the run.
#   tools/web-test.sh [WEB_FOLDER PAGE]
set -uo pipefail
page=() what="the page's folder"
[[ $# -eq 2 ]] && page=(WBS_WEB="$1" WBS_PAGE="$2") what="the page in one file"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
env "${page[@]}" node --test tests/web/ > "$logs/chromium" 2>&1 &
chromium=$!
env "${page[@]}" WBS_BROWSER=firefox node --test tests/web/ > "$logs/firefox" 2>&1 &
firefox=$!
wait "$chromium"
chromium=$?
wait "$firefox"
firefox=$?
echo "$what in Chromium"
cat "$logs/chromium"
echo "$what in Firefox ESR"
cat "$logs/firefox"
[[ $chromium -eq 0 && $firefox -eq 0 ]]
