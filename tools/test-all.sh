#!/usr/bin/env bash
# Builds everything and runs all the tests: the native logic tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the scans of the built
# DLLs, fuzzing, the benchmark, then the four DLLs end to end under Wine
# through the host stand-in.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/install-deps.sh all

echo "== the four plug-in DLLs (into dist/) and the host stand-in"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

echo "== native build and tests (the DLL scans read dist/)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

echo "== size of each DLL against the texts it holds"
for deliverable in full b a c; do
  "build/native/tests/native/dll_contents_${deliverable}_test" --gtest_filter='*SizeReport' |
    grep '^size:'
done

echo "== fuzzing ParseCommand of every edition and EqualNoCase (about 60 s)"
bash tools/run-fuzz.sh

echo "== benchmark: each call against its floor (reported, never enforced)"
bash tools/run-bench.sh

echo "== end-to-end tests of the DLLs under Wine"
bash tools/with-wine.sh ctest --preset windows -j 8

echo "== endurance figures"
awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3}
     /^info: (memory growth|free TLS|nickname broadcast)/{sub(/^info: /, ""); printf "%-30s %s\n", name, $0}' \
  build/windows/Testing/Temporary/LastTest.log
