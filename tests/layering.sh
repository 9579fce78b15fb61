#!/usr/bin/env bash
# Fails when a source folder includes a folder it may not use: layers point one way.
set -u
src=$1
status=0
allowed() {
  case $1 in
    platform) echo "platform" ;;
    progress) echo "platform progress" ;;
    play) echo "platform progress play" ;;
    scenes) echo "platform progress play scenes" ;;
    app) echo "platform progress play scenes app" ;;
    *) echo "platform progress play route frontend audio ads device $1" ;;
  esac
}
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  ok=$(allowed "$folder")
  while IFS= read -r line; do
    inc=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
    case " $ok " in
      *" $inc "*) ;;
      *) echo "layering: $line"; status=1 ;;
    esac
  done < <(grep -rhoE '#include "[^"/]+/[^"]+"' "$dir" 2>/dev/null)
done
exit $status
