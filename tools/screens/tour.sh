#!/bin/sh
# Plays the screen tours (tools/screens/*.scenario) in Korean, English and Japanese and saves a
# screenshot of every screen they pass: OUT/KOR, OUT/ENG, OUT/JPN, and, where ImageMagick's
# montage is installed, OUT/side_by_side with the three languages of each screen in one image.
# Each run plays on a fresh data folder of its own.
# Usage: tools/screens/tour.sh [GAME] [OUT]  (defaults: build/debug/towerpop, build/screens)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-build/debug/towerpop}")
out=$(realpath -m "${2:-build/screens}")
status=0
for lang in KOR ENG JPN; do
  mkdir -p "$out/$lang"
  for script in "$here"/*.scenario; do
    data=$(mktemp -d)
    if ! (cd "$out/$lang" && "$game" --headless --data-dir "$data" --seed 1 --language "$lang" --script "$script" \
          > "$(basename "$script" .scenario).log" 2>&1); then
      echo "$lang $(basename "$script"): failed, see $out/$lang/$(basename "$script" .scenario).log" >&2
      status=1
    fi
    rm -rf "$data"
  done
done
if command -v montage > /dev/null; then
  mkdir -p "$out/side_by_side"
  for shot in "$out"/KOR/*.png; do
    name=$(basename "$shot")
    montage "$out/KOR/$name" "$out/ENG/$name" "$out/JPN/$name" -tile 3x1 -geometry 540x960+4+0 \
      "$out/side_by_side/$name"
  done
fi
echo "screens: $out"
exit $status
