#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz"), replays the committed seed
# corpora, then fuzzes every target for its share of a bounded total time
# (PARLANTO_FUZZ_SECONDS, 60 by default). Fuzzing works on a temporary copy of
# each corpus, so fuzz/corpus/ stays as committed. Prints executions and
# findings per target; exits nonzero on any crash, and keeps the inputs that
# crashed in build/fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

total=${PARLANTO_FUZZ_SECONDS:-60}
targets=(parse_command_full_fuzz parse_command_b_fuzz parse_command_a_fuzz parse_command_c_fuzz
         equal_no_case_fuzz)
bin=build/fuzz/fuzz
findings=build/fuzz/findings

count_files() { find "$1" -maxdepth 1 -type f | wc -l; }

corpus_of() {
  case $1 in
    parse_command_*) echo parse_command ;;
    *) echo equal_no_case ;;
  esac
}

dict_of() {
  case $1 in
    parse_command_*) echo "-dict=fuzz/parse_command.dict" ;;
  esac
}

echo "== building (preset fuzz)"
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j "$(nproc)" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

echo "== replaying the seed corpora"
for target in "${targets[@]}"; do
  corpus=fuzz/corpus/$(corpus_of "$target")
  if "$bin/$target" -runs=0 "$corpus" >"$work/$target.replay" 2>&1; then
    printf '%-26s %3d inputs  ok\n' "$target" "$(count_files "$corpus")"
  else
    printf '%-26s CRASH while replaying %s\n' "$target" "$corpus"
    tail -n 30 "$work/$target.replay"
    failed=1
  fi
done

share=$(( total / ${#targets[@]} ))
(( share < 1 )) && share=1
echo "== fuzzing, ${share} s per target"
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  cp fuzz/corpus/"$(corpus_of "$target")"/* "$work/$target/corpus/" 2>/dev/null
  # shellcheck disable=SC2046
  "$bin/$target" -max_total_time="$share" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$work/$target/artifacts/" $(dict_of "$target") \
    "$work/$target/corpus" >"$work/$target.log" 2>&1
  status=$?
  executions=$(awk '/stat::number_of_executed_units/ {print $2}' "$work/$target.log")
  rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$work/$target.log")
  found=$(count_files "$work/$target/artifacts")
  printf '%-26s executions %10s  exec/s %8s  corpus %4d  findings %d\n' "$target" \
    "${executions:-?}" "${rate:-?}" "$(count_files "$work/$target/corpus")" "$found"
  if (( status != 0 || found > 0 )); then
    failed=1
    mkdir -p "$findings/$target"
    cp "$work/$target/artifacts/"* "$findings/$target/" 2>/dev/null
    cp "$work/$target.log" "$findings/$target/fuzz.log"
    echo "   exit status $status; inputs and log kept in $findings/$target/"
    grep -m1 -A12 -E 'check failed|ERROR: |runtime error|EqualNoCase gave' "$work/$target.log" | sed 's/^/   /'
  fi
done

if (( failed )); then
  echo "== fuzzing found a fault"
  exit 1
fi
echo "== no findings"
