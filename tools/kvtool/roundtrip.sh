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
# The identifier kept in a data folder finds the folder's own file; options may follow the subcommand.
mkdir "$work/data"
printf 'a1b2c3d4\n' > "$work/data/device-id"
"$tool" encrypt "$work/in.txt" "$work/data/\$J#9-FH@#cfwq\$" --device-id a1b2c3d4
"$tool" list --data-dir "$work/data" | grep -q "^Money	System.Int32	250$"
"$tool" --data-dir "$work/data" decrypt > "$work/out2.txt"
cmp "$work/in.txt" "$work/out2.txt"
