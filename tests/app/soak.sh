#!/usr/bin/env bash
# Drives the open world for SECONDS of game time with FAREBOX's autopilot and fails on an error
# line, on a missing result, or when the resident memory at the end is more than 10% plus 8 MiB
# above the first report (at 10 game minutes), once the run has warmed up.
set -euo pipefail
farebox=$1
seconds=${2:-3600}
out=$("$farebox" --autoplay --mode 3 --open-world-seconds "$seconds")
echo "$out" | grep -E '^(memory|result)'
if echo "$out" | grep -q '^error: '; then echo "soak: error lines" >&2; exit 1; fi
echo "$out" | grep -q '^result open-world' || { echo "soak: no result" >&2; exit 1; }
first=$(echo "$out" | grep '^memory' | head -1 | sed 's/.* rss=\([0-9]*\)kB.*/\1/')
last=$(echo "$out" | grep '^memory' | tail -1 | sed 's/.* rss=\([0-9]*\)kB.*/\1/')
if [ -z "$first" ]; then echo "soak: too short to compare memory" >&2; exit 0; fi
limit=$((first + first / 10 + 8192))
echo "soak: rss ${first}kB at the first report, ${last}kB at the end (limit ${limit}kB)"
[ "$last" -le "$limit" ] || { echo "soak: memory grew" >&2; exit 1; }
