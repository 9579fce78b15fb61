#!/usr/bin/env bash
# Frames a second of the window at 1280x720 with no vsync and no cap, on Mesa's software
# renderer held to two cores: the main menu, and City level 1 driving with its traffic. Also the
# start-up times: to the first frame shown, and to the first frame whose buttons take a click.
# Prints the figures; it checks nothing.
#   tools/fps.sh [FAREBOX]   (default: build/release/src/app/farebox; `make release` builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
farebox=${1:-build/release/src/app/farebox}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # NAME FLAGS SCRIPT
  printf '%s' "$3" >"$work/$1.txt"
  # The offscreen driver renders through EGL with no display: the same on every machine.
  env SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
    taskset -c 0,1 "$farebox" --windowed 1280x720 --no-vsync --fps-cap 0 \
    --data-dir "$work/$1-data" $2 --script "$work/$1.txt" >"$work/$1.log" 2>&1
  grep -E '^(fps|window: first)' "$work/$1.log" | sed "s/^/$1: /"
}

run menu "" $'4 dump fps\n5 dump fps\n6 dump fps\n6.1 quit\n'
run city "--mode 0 --level 0" $'1.2 click LetsGoButton\n1.3 call GameManager.ActivateTraffic\n1.4 drive 1 0 0\n5 dump fps\n6 dump fps\n7 dump traffic\n7 dump fps\n7.1 quit\n'
grep -E '^traffic' "$work/city.log" | sed 's/^/city: /' || true
