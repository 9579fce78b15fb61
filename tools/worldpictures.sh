#!/usr/bin/env bash
# The mode select's pictures of the worlds, data/ui/pictures/NAME.png, taken by the game itself
# in its window: each world's second level (the first shows its hints) from the chase camera at
# the start, once the start card is closed; Free Drive is the City's open world. The window
# draws the middle of each (clear of the driving screen's corners, `UiPictures`). Under SDL's
# offscreen driver by default, on a fixed seed, so a run takes the same pictures again.
#   tools/worldpictures.sh [FAREBOX]   (default: build/release/src/app/farebox)
set -euo pipefail
cd "$(dirname "$0")/.."
farebox=${1:-build/release/src/app/farebox}
out=$PWD/data/ui/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

shoot() {  # NAME MODE LEVEL
  printf '1.2 click LetsGoButton\n3 screenshot %s\n3.2 quit\n' "$out/$1.png" >"$work/$1.txt"
  env SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
    "$farebox" --windowed 960x540 --seed 1 --offline --data-dir "$work/$1-data" \
    --mode "$2" --level "$3" --script "$work/$1.txt" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; exit 1; }
  grep -E '^screenshot ' "$work/$1.log" || { cat "$work/$1.log"; exit 1; }
}

shoot city 0 1
shoot offroad 1 1
shoot snow 2 1
shoot free 3 0
shoot parking 4 1
