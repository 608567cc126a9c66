#!/usr/bin/env bash
# Builds everything and runs all the tests: the native logic tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the four DLLs end to
# end under Wine through the host stand-in.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/install-deps.sh all

echo "== native build and tests"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

echo "== Windows DLLs and their end-to-end tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
bash tools/with-wine.sh ctest --preset windows
