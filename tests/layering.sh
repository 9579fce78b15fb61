#!/usr/bin/env bash
# Fails when a source folder includes a folder it may not use, or when what the folders may use
# goes round in a circle: layers point one way. One pass over every include of the tree.
set -u
src=$1
status=0
# Each library and the libraries it may include besides itself; src/sdk/* are one library each,
# and play/route is part of play.
allowed='
engine:
physics: engine
vehicle: physics engine
traffic: engine
roads: traffic engine
store: engine
ui: engine
replay: vehicle ui engine
look: engine
sound: engine
model: engine
sdk/ads: engine
sdk/java: store engine
sdk/backend: engine
sdk/nav: vehicle physics engine
sdk/tween: engine
host: sdk/ads sdk/java sdk/backend physics sound store engine
window: sdk/ads sound vehicle model look physics store ui engine
progress: store ui engine
audio: progress sound engine
device: sdk/backend sdk/java ui engine
ads: progress sdk/ads engine
frontend: ads progress sdk/tween ui engine
play: frontend ads audio progress traffic vehicle look physics ui engine
rewards: play frontend ads progress sdk/tween look physics engine
content: frontend ads sdk/ads store traffic vehicle engine
poses: traffic vehicle look engine
scenes: poses content rewards play frontend ads audio device progress sdk/ads sdk/tween sound traffic roads vehicle look physics ui engine
script: window play frontend ads audio device progress sdk/ads sdk/java sdk/tween sound store traffic vehicle physics ui engine
autopilot: script content ads traffic vehicle physics ui engine
app: autopilot replay script scenes content window host play progress sdk/ads sdk/java store ui look engine
'
grep -rHoE '^#include "[a-z_]+/[^"]+"' "$src" | awk -v src="$src/" -v allowed="$allowed" '
  function library(path,   parts) {
    split(path, parts, "/")
    return parts[1] == "sdk" ? parts[1] "/" parts[2] : parts[1]
  }
  BEGIN {
    n = split(allowed, rows, "\n")
    for (i = 1; i <= n; i++) {
      if (rows[i] == "") continue
      split(rows[i], halves, ":")
      known[halves[1]] = 1
      m = split(halves[2], uses, " ")
      for (j = 1; j <= m; j++) ok[halves[1] " " uses[j]] = 1
    }
  }
  {
    file = substr($0, length(src) + 1)
    colon = index(file, ":")
    from = library(substr(file, 1, colon - 1))
    included = $0
    sub(/.*#include "/, "", included)
    to = library(included)
    if (!(from in known)) { print "layering: " from " is not in the table"; bad = 1 }
    else if (from != to && !((from " " to) in ok)) { print "layering: " file; bad = 1 }
  }
  END { exit bad }
' || status=1
# What the libraries may use must itself point one way: tsort finds any circle in the table.
if ! awk -F: 'NF == 2 { n = split($2, uses, " "); for (j = 1; j <= n; j++) print uses[j], $1 }' \
    <<<"$allowed" | tsort >/dev/null 2>/tmp/layering-tsort.$$; then
  awk '/contains a loop/ { loops++; next } loops == 1 { circle = circle " " $2 }
       END { print "layering: the table goes round in a circle:" circle }' /tmp/layering-tsort.$$
  status=1
fi
rm -f /tmp/layering-tsort.$$
exit $status
