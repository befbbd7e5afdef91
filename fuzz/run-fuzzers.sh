#!/usr/bin/env bash
# Builds the fuzzing build (clang, libFuzzer, ASan and UBSan) in build-fuzz and runs every fuzz
# target, or those named, for a while each; then says what each found and how many inputs it
# ran.
#
#   fuzz/run-fuzzers.sh [seconds-per-target] [target...]
#
# FUZZ_JOBS     targets run at a time (default 2)
# FUZZ_CPUS     CPUs to keep the runs on, as taskset takes them ("0,1"); default: any
# BUILD_JOBS    build jobs (default 4)
# FUZZ_SKIP_REPRO  set: leave the seeds named repro-* out, so a target whose known fault is not
#               mended yet is fuzzed rather than stopped by that seed at once
#
# Each target starts from its seeds in fuzz/corpus/<target> and keeps what it learns in
# build-fuzz/fuzz-work/<target>/corpus, so a later run goes on from there. An input that breaks a
# reader is kept as build-fuzz/fuzz-work/<target>/crash-* (or leak-, timeout-, oom-); copy it
# into fuzz/corpus/<target> once the reader is mended, so the replay test keeps it mended.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-2}
build="$top/build-fuzz"
work="$build/fuzz-work"

command -v clang++ >/dev/null || { echo "run-fuzzers: clang++ is missing; run ./setup" >&2; exit 2; }
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBRINDLE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
  cmake --build "$build" -j "${BUILD_JOBS:-4}" --target "${targets[@]/#/fuzz_}"
else
  mapfile -t targets < <(cd "$top/fuzz/corpus" && ls)
  cmake --build "$build" -j "${BUILD_JOBS:-4}" --target fuzzers
fi
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "run-fuzzers: no target $t" >&2; exit 2; }
done

# The readers' scratch files, on a memory-backed file system where there is one; gone at the end.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/brindle-fuzzers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

pin=()
[ -n "${FUZZ_CPUS:-}" ] && pin=(taskset -c "$FUZZ_CPUS")

run_one() {
  local t=$1 dir="$work/$1"
  mkdir -p "$dir/corpus" "$scratch/$t"
  rm -f "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* "$dir/log"
  local seeds="$top/fuzz/corpus/$t"
  if [ -n "${FUZZ_SKIP_REPRO:-}" ]; then
    seeds="$dir/seeds"
    rm -rf "$seeds"
    mkdir -p "$seeds"
    find "$top/fuzz/corpus/$t" -maxdepth 1 -type f ! -name 'repro-*' -exec cp {} "$seeds/" \;
  fi
  set +e
  TMPDIR="$scratch/$t" ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${pin[@]}" "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "$seeds" \
    >"$dir/log" 2>&1
  echo $? >"$dir/status"
  set -e
}

echo "run-fuzzers: ${#targets[@]} targets, ${seconds}s each, $jobs at a time${FUZZ_CPUS:+ on CPUs $FUZZ_CPUS}"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

found=0
printf '%-20s %14s %10s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do
  dir="$work/$t"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)
  found_files=$(ls "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* 2>/dev/null || true)
  result=ok
  if [ -n "$found_files" ] || [ "$(cat "$dir/status")" != 0 ]; then
    found=1
    result="FOUND (exit $(cat "$dir/status"), log $dir/log): $(echo $found_files)"
  fi
  printf '%-20s %14s %10s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result"
done
exit $found
