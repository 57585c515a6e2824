#!/usr/bin/env bash
# Builds only the fuzz targets (fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every one of them for SECONDS (default 30), all at once.
# Any crash, leak or sanitizer report fails the run and names the target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build --preset fuzz --target "${targets[@]}"
work=build/fuzz/smoke
rm -rf "$work"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus"
    (cd "$work/$target" && exec "../../fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 corpus \
        >log.txt 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "fuzz-smoke: ${targets[$i]} failed; its log:" >&2
        tail -n 40 "$work/${targets[$i]}/log.txt" >&2
        failed=1
    else
        echo "fuzz-smoke: ${targets[$i]}: $(grep -m1 'average_exec_per_sec' "$work/${targets[$i]}/log.txt" | tr -s ' ')"
    fi
done
exit "$failed"
