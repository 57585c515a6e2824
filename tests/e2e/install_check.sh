#!/usr/bin/env bash
# `cmake --install` into a fresh prefix; the game run from / must find everything from its binary.
set -euo pipefail
build=$1
rm -rf install-prefix install-data
prefix=$PWD/install-prefix data=$PWD/install-data
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/blockpuzzle"
test -f "$prefix/share/applications/org.blockpuzzle.BlockPuzzle.desktop"
test -f "$prefix/share/metainfo/org.blockpuzzle.BlockPuzzle.metainfo.xml"
test -f "$prefix/share/man/man6/blockpuzzle.6"
test -f "$prefix/share/icons/hicolor/scalable/apps/org.blockpuzzle.BlockPuzzle.svg"
for size in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.blockpuzzle.BlockPuzzle.png
    # The PNG header's width and height, big-endian.
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ]
done
test -f "$prefix/share/blockpuzzle/assets/Levels/level_0.json"
mkdir -p "$data"
cd /
"$prefix/bin/blockpuzzle" --headless --frames 5 --data-dir "$data"
printf 'tap ArcadeButton\nwait 0.8\ndump -\n' |
    "$prefix/bin/blockpuzzle" --headless --data-dir "$data" --script - > "$data/dump.json" 2> "$data/run.log"
grep -q '"scene":"GrassTheme"' "$data/dump.json"
grep -q '"id":' "$data/dump.json"  # the tray holds pieces: the game's own files were read
if grep -Ei 'warn|error' "$data/run.log"; then exit 1; fi
