#!/usr/bin/env bash
# Builds the four plug-in DLLs into dist/ and shows the full edition at work
# through the host stand-in under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
echo
echo "Built:"
ls -l dist/*.dll
echo
bash tools/with-wine.sh bash tools/wine-run.sh build/windows/tests/host/host_demo.exe dist/Parlanto.dll
