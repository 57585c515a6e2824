#!/bin/sh
# kvtool's own round trip: text -> encrypted file -> text must give back the same text, and a
# file bound to another device must be refused.
set -eu
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Money : 250 : System.Int32 ; sku : coins\\:500 \\; x : System.String\n' > "$work/in.txt"
"$tool" --device-id 3fa9c0d1 encrypt "$work/in.txt" "$work/prefs"
"$tool" --device-id 3fa9c0d1 decrypt "$work/prefs" > "$work/out.txt"
cmp "$work/in.txt" "$work/out.txt"
"$tool" --device-id 3fa9c0d1 list "$work/prefs" | grep -q "^sku	System.String	coins:500 ; x$"
if "$tool" --device-id ffffffff list "$work/prefs" 2>/dev/null; then exit 1; fi
