#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With "asan" it uses the sanitizer build,
# with "debug" the unoptimised one. BP_WERROR=ON (as CI sets it) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
cmake --preset "$preset" -DBP_WERROR="${BP_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
