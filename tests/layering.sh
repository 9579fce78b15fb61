#!/usr/bin/env bash
# Fails when a source folder includes a folder it may not use: layers point one way.
set -u
src=$1
status=0
allowed() {
  case $1 in
    platform) echo "platform" ;;
    window) echo "platform window" ;;
    progress) echo "platform progress" ;;
    audio) echo "platform progress audio" ;;
    device) echo "platform device" ;;
    frontend) echo "platform progress audio ads frontend" ;;
    route) echo "platform progress audio play route" ;;
    play) echo "platform progress audio frontend ads route play" ;;
    ads) echo "platform progress frontend play route ads" ;;
    scenes) echo "platform progress audio frontend ads route play device scenes" ;;
    *) echo "platform window progress audio frontend ads route play device scenes app" ;;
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
