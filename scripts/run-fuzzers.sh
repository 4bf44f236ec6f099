#!/usr/bin/env bash
# Long fuzzing runs outside CI: builds the libFuzzer targets (preset "fuzz": clang, ASan, UBSan)
# and runs each from its corpus kept in the repository (tests/<folder>/fuzz/corpus/<target>) with
# its further seeds and dictionary. What a run finds goes to build/fuzz/<target>.corpus, and is
# merged back into the kept corpus at the end (-merge=1 keeps only inputs that add coverage), so
# the next run starts where this one ended. Faults go to build/fuzz/<target>.crashes.
# The database targets' inputs are whole databases of some 70 KB that differ in a few bytes: their
# corpus is kept as corpus/<target>.tar.xz (a few tens of KB), unpacked for the run and packed
# again after the merge.
#
#   scripts/run-fuzzers.sh [RUNS] [TARGET...]     (default 10000000 runs, every target in turn)
#
# Environment:
#   FUZZ_SECONDS=N    stop a target after N seconds if it has not run FUZZ_RUNS by then
#   FUZZ_NO_BUILD=1   use the targets as built (when two runs of this script go on side by side)
#   FUZZ_NO_MERGE=1   leave the kept corpus as it is
#   FUZZ_MINIMISE=1   only rebuild each kept corpus from itself and the seeds, smallest set first
#
# Each target's outcome is one line, the figures that docs/fuzzing.md records:
#   date | commit | target | executions | executions/s | cov | ft | outcome
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(flow_log_fuzz projectfile_load_fuzz projectfile_reader_fuzz record_set_fuzz
    database_contents_fuzz settings_file_fuzz files_from_fuzz file_name_fuzz cli_options_fuzz
    bin_log_into_fuzz evaluate_outputs_fuzz)
runs=10000000
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${all_targets[@]}")
fi

# Where each target's source (and kept corpus) lives.
declare -A folders=(
    [flow_log_fuzz]=tests/cli/fuzz [files_from_fuzz]=tests/cli/fuzz
    [cli_options_fuzz]=tests/cli/fuzz [bin_log_into_fuzz]=tests/cli/fuzz
    [evaluate_outputs_fuzz]=tests/cli/fuzz
    [projectfile_load_fuzz]=tests/projectfile/fuzz [projectfile_reader_fuzz]=tests/projectfile/fuzz
    [record_set_fuzz]=tests/store/fuzz [database_contents_fuzz]=tests/store/fuzz
    [settings_file_fuzz]=tests/localisation/fuzz [file_name_fuzz]=tests/common/fuzz)
# Further seeds beside the kept corpus: only read, never written.
declare -A seeds=(
    [flow_log_fuzz]="tests/cli/fuzz/seeds"
    [projectfile_load_fuzz]="tests/data/projectfile"
    [projectfile_reader_fuzz]="tests/data/projectfile"
    [record_set_fuzz]="tests/store/fuzz/seeds build/fuzz/tests/store/fuzz/seeds"
    [database_contents_fuzz]="build/fuzz/tests/store/fuzz/seeds"
    [settings_file_fuzz]="tests/localisation/fuzz/seeds"
    [files_from_fuzz]="tests/cli/fuzz/files_from_seeds"
    [file_name_fuzz]="tests/common/fuzz/seeds"
    [cli_options_fuzz]="tests/cli/fuzz/options_seeds"
    [bin_log_into_fuzz]="tests/cli/fuzz/bin_log_into_seeds"
    [evaluate_outputs_fuzz]="tests/data/projectfile")
declare -A dicts=(
    [flow_log_fuzz]=tests/cli/fuzz/flow_log.dict
    [projectfile_load_fuzz]=tests/projectfile/fuzz/project_file.dict
    [projectfile_reader_fuzz]=tests/projectfile/fuzz/project_file.dict
    [record_set_fuzz]=tests/store/fuzz/database.dict
    [database_contents_fuzz]=tests/store/fuzz/database.dict
    [settings_file_fuzz]=tests/localisation/fuzz/settings_file.dict
    [files_from_fuzz]=tests/cli/fuzz/files_from.dict
    [file_name_fuzz]=tests/common/fuzz/file_name.dict
    [cli_options_fuzz]=tests/cli/fuzz/cli_options.dict
    [bin_log_into_fuzz]=tests/cli/fuzz/bin_log_into.dict
    [evaluate_outputs_fuzz]=tests/projectfile/fuzz/project_file.dict)
# The longest input: above the largest seed (the built database is about 70 KB).
declare -A lengths=(
    [flow_log_fuzz]=4096 [projectfile_load_fuzz]=8192 [projectfile_reader_fuzz]=8192
    [record_set_fuzz]=131072 [database_contents_fuzz]=131072 [settings_file_fuzz]=4096
    [files_from_fuzz]=9000 [file_name_fuzz]=1024 [cli_options_fuzz]=1024
    [bin_log_into_fuzz]=8192 [evaluate_outputs_fuzz]=8192)

for target in "${targets[@]}"; do
    if [ -z "${folders[$target]:-}" ]; then
        echo "unknown target: $target (targets: ${all_targets[*]})" >&2
        exit 2
    fi
done

if [ -z "${FUZZ_NO_BUILD:-}" ]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j2 --target "${targets[@]}" >/dev/null
fi

# No allocation stacks and a smaller quarantine: over millions of executions the stack store and
# the quarantine grow a run to a gigabyte and slow it five times. Use-after-free is still caught;
# its report then lacks the allocating stack, which a rerun of the saved input with default
# options gives.
export ASAN_OPTIONS=detect_leaks=0:malloc_context_size=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# Targets that write each input to a scratch file: keep those in memory where the machine can.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
# Packs a corpus folder as the same bytes for the same files: sorted, no times, no owners.
pack() {
    tar -cf - --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
        -C "$(dirname "$1")" --transform "s|^$(basename "$1")|corpus|" "$(basename "$1")" |
        xz -9e >"$2.new"
    mv "$2.new" "$2"
}
commit=$(git rev-parse --short HEAD)
status=0
for target in "${targets[@]}"; do
    binary=build/fuzz/bin/$target
    [ -x "$binary" ] || binary=$(find build/fuzz -type f -name "$target" -perm -u+x | head -1)
    kept=${folders[$target]}/corpus/$target
    archive=$kept.tar.xz
    if [ -f "$archive" ]; then
        kept=build/fuzz/$target.kept
        rm -rf "$kept"
        mkdir -p "$kept"
        tar -xJf "$archive" -C "$kept" --strip-components=1
    fi
    found=build/fuzz/$target.corpus
    mkdir -p "$kept" "$found" "build/fuzz/$target.crashes"
    extra=()
    for folder in ${seeds[$target]}; do
        [ -d "$folder" ] && extra+=("$folder")
    done
    common=(-max_len="${lengths[$target]}" -timeout=10 -rss_limit_mb=4096)
    if [ -n "${FUZZ_MINIMISE:-}" ]; then
        fresh=$(mktemp -d build/fuzz/$target.minimised.XXXXXX)
        nice -n 19 "$binary" "${common[@]}" -merge=1 "$fresh" "$kept" "${extra[@]}" "$found" \
            >"build/fuzz/$target.merge.log" 2>&1
        rm -rf "$kept"
        mv "$fresh" "$kept"
        if [ -f "$archive" ]; then pack "$kept" "$archive"; fi
        echo "$target: kept corpus $(ls "$kept" | wc -l) files, $(du -sh "$kept" | cut -f1)"
        continue
    fi
    log=build/fuzz/$target.log
    limit=()
    if [ -n "${FUZZ_SECONDS:-}" ]; then
        limit=(-max_total_time="$FUZZ_SECONDS")
    fi
    started=$(date -u +%Y-%m-%d)
    if nice -n 19 "$binary" "${common[@]}" -runs="$runs" "${limit[@]}" \
        -dict="${dicts[$target]}" -artifact_prefix="build/fuzz/$target.crashes/" \
        -print_final_stats=1 "$found" "$kept" "${extra[@]}" >"$log" 2>&1; then
        outcome=clean
    else
        outcome="FOUND A FAULT (see $log)"
        status=1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    coverage=$(grep -E '^#[0-9]+' "$log" | grep -o 'cov: [0-9]* ft: [0-9]*' | tail -1)
    cov=$(echo "$coverage" | awk '{print $2}')
    ft=$(echo "$coverage" | awk '{print $4}')
    if [ -z "${FUZZ_NO_MERGE:-}" ]; then
        # Only what adds coverage to the kept corpus is copied into it.
        nice -n 19 "$binary" "${common[@]}" -merge=1 "$kept" "$found" \
            >"build/fuzz/$target.merge.log" 2>&1 || true
        if [ -f "$archive" ]; then pack "$kept" "$archive"; fi
    fi
    echo "$started | $commit | $target | ${executions:-?} | ${speed:-?} | ${cov:-?} | ${ft:-?} | $outcome"
done
exit $status
