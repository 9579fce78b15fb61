#!/usr/bin/env bash
# Unpacks the Debian package DEB into a throwaway root, as dpkg would lay it out, and checks it as
# a player's desktop would meet it: the AppStream metainfo and the desktop entry pass their
# validators and name what the package holds, and the packaged game plays City level 1 to a win
# from the packaged data, with no flag saying where that data is.
set -euo pipefail
deb=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
dpkg-deb -x "$deb" "$root"
fail() {
  echo "package-test: $*" >&2
  exit 1
}

echo "package-test: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Architecture Depends

metainfo=$root/usr/share/metainfo/io.github.farebox.farebox.metainfo.xml
desktop=$root/usr/share/applications/farebox.desktop
[ -f "$metainfo" ] || fail "no metainfo in the package"
[ -f "$desktop" ] || fail "no desktop entry in the package"
appstreamcli validate --no-net --pedantic "$metainfo"
desktop-file-validate "$desktop"
# Each name the desktop and the software centre follow must lead to a file of the package.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || fail "metainfo launches '$launchable'"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', not in usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon'"

# Run from an empty folder, the save in a folder of its own, so nothing of the source tree or
# of the player's home is at hand.
farebox=$root/usr/bin/farebox
mkdir "$tmp/cwd" "$tmp/save"
cd "$tmp/cwd"
status=0
out=$(timeout 600 "$farebox" --headless --autoplay --mode 0 --level 0 --data-dir "$tmp/save" \
  2>&1 </dev/null) || status=$?
echo "$out" | grep '^result' || true
[ "$status" -eq 0 ] || fail "the packaged game exited with status $status"
echo "$out" | grep -q '^result won mode=0 level=0 ' || fail "City level 1 was not won"
if echo "$out" | grep -q '^error: '; then fail "error lines: $(echo "$out" | grep '^error: ')"; fi

# The build this package came from falls back on the source tree's data when no installed data
# is found: a bus renamed in the unpacked data shows that the packaged game reads that copy.
sed -i 's/"City Hopper"/"Packaged Hopper"/' "$root/usr/share/farebox/buses.json"
echo "0.1 dump bus" >"$tmp/look.txt"
out=$(timeout 60 "$farebox" --headless --offline --mode 0 --level 0 --data-dir "$tmp/save" \
  --script "$tmp/look.txt" 2>&1 </dev/null)
echo "$out" | grep -q '^bus 0 Packaged Hopper' ||
  fail "the packaged game did not read the packaged data: $(echo "$out" | grep '^bus' || true)"
echo "package-test: the packaged game won City level 1 from its packaged data"
