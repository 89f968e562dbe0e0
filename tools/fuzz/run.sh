#!/usr/bin/env bash
# The long fuzzing runs: every fuzz target (or those named) for SECONDS each (600
# unless given) under AddressSanitizer and UndefinedBehaviorSanitizer, at most
# FUZZ_JOBS (2) at a time, then a table of runs, speed and findings per target.
#
#   tools/fuzz/run.sh [SECONDS] [TARGET...]     targets: sheet scene anim expression scenario record
#
# Each fuzzer starts from its seed corpus in fuzz/corpus/NAME and grows a working
# corpus in build/fuzz/runs/NAME/corpus; a finding (crash, sanitizer report, leak,
# time-out) is written to build/fuzz/runs/NAME/findings/. Fix it, then copy the input
# into fuzz/corpus/NAME so that ctest replays it forever (fuzz.NAME).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(sheet scene anim expression scenario record)
./tools/fuzz/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-4}" >/dev/null
out=build/fuzz/runs
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local name=$1 dir=$out/$1
  mkdir -p "$dir/corpus" "$dir/findings"
  set +e
  "build/fuzz/fuzz/towerpop_fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" "fuzz/corpus/$name" >"$dir/log" 2>&1
  echo $? >"$dir/exit"
}
export -f run_one
export out seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-2}" -I{} bash -c 'run_one {}'

printf '%-11s %10s %8s %9s %8s %9s %s\n' target runs seconds "runs/s" corpus findings exit
status=0
for name in "${targets[@]}"; do
  dir=$out/$name
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || echo 0)
  time=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$dir/log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "$seconds")
  [ "${time:-0}" -gt 0 ] || time=1
  findings=$(find "$dir/findings" -type f | wc -l)
  corpus=$(find "$dir/corpus" -type f | wc -l)
  code=$(cat "$dir/exit")
  printf '%-11s %10s %8s %9s %8s %9s %s\n' "$name" "$runs" "$time" "$((runs / time))" "$corpus" "$findings" "$code"
  [ "$code" -eq 0 ] && [ "$findings" -eq 0 ] || status=1
done
exit $status
