#!/usr/bin/env bash
# Records FAREBOX's autopilot playing every level, plays each recording back, and fails unless
# the replay's result line (won or lost, time, crashes, coins) is the recording's to the digit.
# Two levels at a time, for the two cores CI has.
set -euo pipefail
farebox=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
levels() {
  for n in 0:10 1:10 2:10 4:18; do
    for ((l = 0; l < ${n#*:}; ++l)); do echo "${n%%:*} $l"; done
  done
}
one() {
  local mode=$1 level=$2 file="$dir/$1-$2.fbr" made played
  made=$("$farebox" --headless --autoplay --mode "$mode" --level "$level" --record "$file" |
    grep '^result ') || true
  played=$("$farebox" --headless --replay "$file" | grep '^result ') || true
  if [ -z "$made" ] || [ "$made" != "$played" ]; then
    echo "replay-sweep: mode=$mode level=$level recorded '$made', replayed '$played'" >&2
    return 1
  fi
  echo "replay-sweep: $made, $(stat -c %s "$file") bytes"
}
export -f one
export farebox dir
levels | xargs -P 2 -L 1 bash -c 'one "$@"' _
