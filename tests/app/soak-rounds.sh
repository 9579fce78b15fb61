#!/usr/bin/env bash
# Plays `--autoplay all` ROUNDS times in one process, each level on a fresh game, and fails on a
# lost level, an error line, or when the memory left after the last round is more than 10% plus
# 8 MiB (resident) or 1 MiB (heap in use) above what the first round left.
set -euo pipefail
farebox=$1
rounds=${2:-3}
out=$("$farebox" --autoplay all --rounds "$rounds" --open-world-seconds 600)
echo "$out" | grep -E '^(round|autoplay)'
if echo "$out" | grep -q '^error: '; then echo "soak: error lines" >&2; exit 1; fi
echo "$out" | grep -q '^autoplay .* lost=0 ' || { echo "soak: a level was lost" >&2; exit 1; }
field() { echo "$out" | grep '^round' | sed -n "$1p" | sed "s/.* $2=\([0-9]*\)kB.*/\1/"; }
rss_first=$(field 1 rss) rss_last=$(field "$rounds" rss)
heap_first=$(field 1 heap) heap_last=$(field "$rounds" heap)
echo "soak: after round 1 rss=${rss_first}kB heap=${heap_first}kB, after round $rounds rss=${rss_last}kB heap=${heap_last}kB"
[ "$rss_last" -le $((rss_first + rss_first / 10 + 8192)) ] || { echo "soak: memory grew" >&2; exit 1; }
[ "$heap_last" -le $((heap_first + 1024)) ] || { echo "soak: the heap grew" >&2; exit 1; }
