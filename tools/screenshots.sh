#!/usr/bin/env bash
# The README's screenshots, taken by the game itself in its window at 1280x720: the main menu,
# City level 1 driving in its traffic, its first stop's passengers boarding and its toll paid,
# the first levels of OffRoad and Snow, City at night and in the rain, falling snow, Parking
# level 1's complete panel (the shipped data/scripts/parking-level1.txt played to the win, about
# 40 s), and the replay viewer on the autopilot's run of City level 1. Under SDL's offscreen driver
# by default; `SDL_VIDEODRIVER=x11 xvfb-run -a tools/screenshots.sh` takes them under Xvfb.
#   tools/screenshots.sh [FAREBOX]   (default: build/release/src/app/farebox)
set -euo pipefail
cd "$(dirname "$0")/.."
farebox=${1:-build/release/src/app/farebox}
out=$PWD/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

shoot() {  # NAME FLAGS SCRIPT
  printf '%s' "$3" >"$work/$1.txt"
  env SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
    "$farebox" --windowed 1280x720 --data-dir "$work/$1-data" $2 --script "$work/$1.txt" \
    >"$work/$1.log" 2>&1 || { cat "$work/$1.log"; exit 1; }
  grep -E '^screenshot ' "$work/$1.log" || { cat "$work/$1.log"; exit 1; }
}

shoot main-menu "" "4 screenshot $out/main-menu.png
4.2 quit
"
shoot city-driving "--mode 0 --level 0" "1.2 click LetsGoButton
1.3 call GameManager.ActivateTraffic
1.5 drive 1 0 0
6 screenshot $out/city-driving.png
6.2 quit
"
# The bus brakes into the Depot Gate's bay; the doors open and the first passenger walks in.
shoot city-boarding "--mode 0 --level 0" "1.2 click LetsGoButton
1.3 call GameManager.ActivateTraffic
1.5 drive 1 0 0
5.5 drive 0 0 1
7 enter ParkBus1
7.5 click StartButtton
8 click DoorButton
14 screenshot $out/city-boarding.png
14.2 quit
"
# On from the Depot Gate to the toll plaza, paid in coins: its barrier rises. Offline, so that no
# interstitial comes up on the way.
shoot city-toll "--offline --mode 0 --level 0" "0 set-pref int coins 4000
1.2 click LetsGoButton
1.3 call GameManager.ActivateTraffic
1.5 drive 1 0 0
6.6 drive 0 0 1
9 click StartButtton
9.5 click DoorButton
20.5 click DoorButton
21 drive 0.6 0 0
25.6 drive 0 0 0.3
27.5 click TollPayCashButton
28.3 screenshot $out/city-toll.png
28.5 quit
"
for world in "1 offroad" "2 snow"; do
  set -- $world
  shoot "$2-driving" "--mode $1 --level 0" "1.2 click LetsGoButton
1.5 drive 1 0 0
6 screenshot $out/$2-driving.png
6.2 quit
"
done
# The light and the weather: City level 3 at night, City level 4 in the rain, Snow level 2 in
# falling snow.
for shot in "0 2 city-night" "0 3 city-rain" "2 1 snow-falling"; do
  set -- $shot
  shoot "$3" "--mode $1 --level $2" "1.2 click LetsGoButton
1.3 call GameManager.ActivateTraffic
1.5 drive 1 0 0
6 screenshot $out/$3.png
6.2 quit
"
done
# The shipped script without its dumps, then the panel once the viewer has closed the
# interstitial the win brings.
parking=$(grep -vE '^[0-9.]+ (dump|quit)' data/scripts/parking-level1.txt)
shoot parking-complete "" "$parking
40 ad-close
41 screenshot $out/parking-complete.png
41.2 quit
"
# The replay viewer on the autopilot's run of City level 1, 20 s in, from the orbit camera.
"$farebox" --headless --autoplay --mode 0 --level 0 --record "$work/city-1.fbr" >/dev/null
printf '1.5 key-down Right\n1.6 key-up Right\n1.8 key-down Right\n1.9 key-up Right\n2.2 key-down C\n2.3 key-up C\n4 key-down Space\n4.1 key-up Space\n4.5 screenshot %s\n4.7 key-down Escape\n4.8 key-up Escape\n' \
  "$out/watch-replay.png" >"$work/watch.txt"
env SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
  "$farebox" --windowed 1280x720 --watch "$work/city-1.fbr" --script "$work/watch.txt" \
  >"$work/watch.log" 2>&1 || { cat "$work/watch.log"; exit 1; }
grep -E '^screenshot ' "$work/watch.log" || { cat "$work/watch.log"; exit 1; }
