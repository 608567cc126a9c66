#!/usr/bin/env bash
# Builds the ParseCommand benchmark (preset "bench") and runs it briefly:
# each call beside its floor, repetitions interleaved, then one ratio line per
# call. Ratios are reported only; this never fails on time. Extra arguments
# go to the benchmark (e.g. --benchmark_filter=xq).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"

# One processor (PARLANTO_BENCH_CPU, the last one by default) keeps the pairs
# comparable, when taskset is there.
pin=()
if command -v taskset >/dev/null; then
  pin=(taskset -c "${PARLANTO_BENCH_CPU:-$(( $(nproc) - 1 ))}")
fi

"${pin[@]}" build/bench/bench/parse_command_bench --benchmark_min_time=0.05 \
  --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@"
