#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With "asan" it uses the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
