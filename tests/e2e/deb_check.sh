#!/usr/bin/env bash
# CPack's .deb: the game, its menu entry and its assets under /usr, and the libraries it needs.
set -euo pipefail
command -v dpkg-deb > /dev/null || exit 77
rm -rf deb
mkdir deb
cpack --config "$1/CPackConfig.cmake" -B "$PWD/deb" > deb/cpack.log
package=$(ls deb/blockpuzzle_*.deb)
dpkg-deb -c "$package" > deb/contents.txt
for file in usr/bin/blockpuzzle usr/share/applications/org.blockpuzzle.BlockPuzzle.desktop \
    usr/share/metainfo/org.blockpuzzle.BlockPuzzle.metainfo.xml usr/share/man/man6/blockpuzzle.6 \
    usr/share/blockpuzzle/assets/Fonts/Comfortaa-Bold.ttf usr/share/blockpuzzle/assets/Levels/level_0.json; do
    grep -q " ./$file\$" deb/contents.txt || { echo "missing from the package: $file"; exit 1; }
done
dpkg-deb -f "$package" Depends > deb/depends.txt
grep -q 'libsdl2-2.0-0' deb/depends.txt
