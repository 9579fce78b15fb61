#!/usr/bin/env bash
# Plays every level once in the game's window (SDL's offscreen driver, 480x320, no frame cap),
# all in one game as a player goes from level to level: the autopilot drives each for SECONDS
# game seconds (`full`: to its end) and the open world for OPEN_WORLD seconds. Fails on an error
# line, a level lost or not played, or when the memory left once back in the main menu after
# the last level is more than 10% plus 8 MiB (resident) above what the first level left.
#
# The margin: the first levels raise a few caches to their size for good (the allocator's and
# the driver's), a step of about 9 MiB on 130 MiB seen here, flat after that. A leak in the
# window of any one scene load (its textures, buffers or models) repeats 48 times: even 0.5 MiB
# a load is 24 MiB, past the margin.
#
#   soak-window.sh FAREBOX [SECONDS|full] [OPEN_WORLD]   plays, then judges
#   soak-window.sh --judge FILE                            judges a run's saved output
set -euo pipefail
levels=49  # City 10, OffRoad 10, Snow 10, Parking 18 and the open world

fail() { echo "soak-window: $1" >&2; exit 1; }

rss() { echo "$1" | sed "s/.* rss=\([0-9]*\)kB.*/\1/"; }

judge() {
  local out=$1 after played first last limit
  if echo "$out" | grep -q '^error: '; then
    echo "$out" | grep '^error: ' | head -5 >&2
    fail "error lines"
  fi
  if echo "$out" | grep -q '^result lost '; then
    echo "$out" | grep '^result lost ' | head -5 >&2
    fail "a level was lost"
  fi
  after=$(echo "$out" | grep '^after ' || true)
  played=$(echo "$after" | grep -c . || true)
  [ "$played" -eq "$levels" ] || fail "$played of $levels levels were played to the menu"
  echo "$out" | grep -q '^autoplay ' || fail "the run did not finish its sweep"
  first=$(rss "$(echo "$after" | head -1)")
  last=$(rss "$(echo "$after" | tail -1)")
  limit=$((first + first / 10 + 8192))
  echo "soak-window: rss ${first}kB after the first level, ${last}kB after the last (limit ${limit}kB)"
  [ "$last" -le "$limit" ] || fail "memory grew: ${last}kB after the last level, above ${limit}kB"
}

if [ "${1:-}" = --judge ]; then
  judge "$(cat "$2")"
  exit 0
fi
farebox=$1
seconds=${2:-3}
open_world=${3:-10}
drive=(--level-seconds "$seconds")
[ "$seconds" = full ] && drive=()
started=$(date +%s)
status=0
out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$farebox" --autoplay all --in-window \
  --windowed 480x320 --no-vsync --fps-cap 0 "${drive[@]}" --open-world-seconds "$open_world") ||
  status=$?
[ "$status" -eq 0 ] || echo "soak-window: $farebox exited with status $status" >&2
{ echo "$out" | grep '^after ' | sed -n '1p;$p'; echo "$out" | grep '^autoplay '; } || true
echo "soak-window: $(( $(date +%s) - started )) s"
judge "$out"
