#!/usr/bin/env bash
# Long fuzzing runs outside CI: builds the libFuzzer targets (preset "fuzz": clang, ASan, UBSan)
# and runs each for a number of executions with its seeds and dictionary, keeping what it finds
# in build/fuzz/<target>.corpus. Prints the executions and the outcome of each target.
#
#   scripts/run-fuzzers.sh [RUNS] [TARGET...]     (default 10000000 runs, every target)
#
# FUZZ_SECONDS=N stops each target after N seconds if it has not run RUNS by then.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(flow_log_fuzz projectfile_load_fuzz projectfile_reader_fuzz record_set_fuzz)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}" >/dev/null

# The arguments of each target: its seeds, dictionary and longest input, as its ctest entry has.
declare -A seeds=(
    [flow_log_fuzz]="tests/cli/fuzz/seeds"
    [projectfile_load_fuzz]="tests/data/projectfile"
    [projectfile_reader_fuzz]="tests/data/projectfile"
    [record_set_fuzz]="tests/store/fuzz/seeds build/fuzz/tests/store/fuzz/seeds")
declare -A dicts=(
    [flow_log_fuzz]="tests/cli/fuzz/flow_log.dict"
    [projectfile_load_fuzz]="tests/projectfile/fuzz/project_file.dict"
    [projectfile_reader_fuzz]="tests/projectfile/fuzz/project_file.dict"
    [record_set_fuzz]="tests/store/fuzz/database.dict")
declare -A lengths=(
    [flow_log_fuzz]=4096 [projectfile_load_fuzz]=8192 [projectfile_reader_fuzz]=8192
    [record_set_fuzz]=16384)

# No allocation stacks and a smaller quarantine: over millions of executions the stack store and
# the quarantine grow a run to a gigabyte and slow it five times. Use-after-free is still caught;
# its report then lacks the allocating stack, which a rerun of the saved input with default
# options gives.
export ASAN_OPTIONS=detect_leaks=0:malloc_context_size=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1
# Two targets write each input to a scratch file: keep those in memory where the machine can.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
status=0
for target in "${targets[@]}"; do
    binary=$(find build/fuzz -type f -name "$target" -perm -u+x | head -1)
    corpus=build/fuzz/$target.corpus
    mkdir -p "$corpus" "build/fuzz/$target.crashes"
    log=build/fuzz/$target.log
    limit=()
    if [ -n "${FUZZ_SECONDS:-}" ]; then
        limit=(-max_total_time="$FUZZ_SECONDS")
    fi
    if "$binary" -runs="$runs" "${limit[@]}" -timeout=10 -max_len="${lengths[$target]}" \
        -dict="${dicts[$target]}" -artifact_prefix="build/fuzz/$target.crashes/" \
        -print_final_stats=1 "$corpus" ${seeds[$target]} >"$log" 2>&1; then
        outcome=clean
    else
        outcome="FOUND A FAULT (see $log)"
        status=1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${executions:-?} executions, $outcome"
done
exit $status
