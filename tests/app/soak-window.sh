#!/usr/bin/env bash
# Plays every level in the game's window (SDL's offscreen driver, 480x320, no frame cap), all in
# one game as a player goes from level to level, in two rounds: the autopilot drives each for
# SECONDS game seconds (`full`: to its end) and the open world for OPEN_WORLD seconds. Fails on an
# error line, a level lost or not played, or when the memory left once back in the main menu
# after the second round is more than 4 MiB (resident) or 1 MiB (heap in use) above what the
# first round left.
#
# Two rounds, because the first is not a baseline: the window keeps what it has loaded once for
# the next time (every model it has drawn, the roads of the last four worlds, the driver's and
# the allocator's caches), and the first round raises all of that to its size for good, about
# 30 MiB over its 48 scenes here. The second round loads every scene again on full caches; a
# leak in any one scene load (its textures, buffers or models) repeats 49 times there: even
# 100 kB a load is past the margin.
#
# Mesa's software rasteriser draws on threads of its own, and the bins of a frame still in flight
# when the memory is read are counted in the heap: 1 MB, now and then 12 MB, there or not at
# random (one CI run failed on it). With LP_NUM_THREADS=0 it rasterises on the calling thread and
# every frame is done before the next call returns; round to round the heap then moves by under
# 200 kB, at the same speed here.
#
#   soak-window.sh FAREBOX [SECONDS|full] [OPEN_WORLD]   plays, then judges
#   soak-window.sh --judge FILE                            judges a run's saved output
set -euo pipefail
levels=49  # City 10, OffRoad 10, Snow 10, Parking 18 and the open world, a round

fail() { echo "soak-window: $1" >&2; exit 1; }

field() { echo "$1" | sed "s/.* $2=\([0-9]*\)kB.*/\1/"; }

judge() {
  local out=$1 after played first last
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
  [ "$played" -eq $((2 * levels)) ] || fail "$played of $((2 * levels)) levels were played to the menu"
  echo "$out" | grep -q '^autoplay ' || fail "the run did not finish its sweep"
  first=$(echo "$out" | grep '^round 1 ')
  last=$(echo "$out" | grep '^round 2 ')
  [ -n "$first" ] && [ -n "$last" ] || fail "the run did not report both rounds"
  local rss1 rss2 heap1 heap2
  rss1=$(field "$first" rss) rss2=$(field "$last" rss)
  heap1=$(field "$first" heap) heap2=$(field "$last" heap)
  echo "soak-window: after round 1 rss=${rss1}kB heap=${heap1}kB," \
    "after round 2 rss=${rss2}kB heap=${heap2}kB"
  [ "$rss2" -le $((rss1 + 4096)) ] || fail "memory grew: ${rss2}kB after round 2, ${rss1}kB after round 1"
  [ "$heap2" -le $((heap1 + 1024)) ] || fail "the heap grew: ${heap2}kB after round 2, ${heap1}kB after round 1"
}

if [ "${1:-}" = --judge ]; then
  judge "$(cat "$2")"
  exit 0
fi
farebox=$1
seconds=${2:-1}
open_world=${3:-5}
drive=(--level-seconds "$seconds")
[ "$seconds" = full ] && drive=()
started=$(date +%s)
status=0
out=$(LP_NUM_THREADS=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$farebox" --autoplay all --in-window \
  --windowed 480x320 --no-vsync --fps-cap 0 --rounds 2 "${drive[@]}" \
  --open-world-seconds "$open_world") || status=$?
[ "$status" -eq 0 ] || echo "soak-window: $farebox exited with status $status" >&2
{ echo "$out" | grep -E '^(round|autoplay) '; } || true
echo "soak-window: $(( $(date +%s) - started )) s"
judge "$out"
