#!/usr/bin/env bash
# Batch speed of zorvane-calc: generates PROJECTS project files (default 10,000), then times
# `zorvane-calc --format csv` over all of them, with and without --analysis, against `cat` over the
# same files, the runs of the three interleaved (A B C A B C ...) so that a machine whose speed
# drifts still gives fair ratios. Reported: the medians of the CPU time (user + system) and of the
# wall time and their ratios to cat's (targets: 2 or less, with --analysis 3 or less). Then the
# peak memory, which must not grow with the number of projects: the PROJECTS files and a tenth of
# them on the command line, and LIST_PATHS paths (default 100,000: the projects over and over,
# more than a command line holds) and a tenth of them handed to `--files-from -` on standard
# input, each with and without --analysis.
#
#   benchmarks/cli_batch.sh [PROJECTS] [RUNS] [LIST_PATHS]   (defaults 10000, 5 and 100000)
#   ZORVANE_CALC=build/bench/bin/zorvane-calc benchmarks/cli_batch.sh   (a build at hand)
set -euo pipefail
cd "$(dirname "$0")/.."
projects=${1:-10000}
runs=${2:-5}
list_paths=${3:-100000}

# ZORVANE_CALC: a zorvane-calc already built (with its database beside it), e.g. to compare builds.
calc=${ZORVANE_CALC:-}
if [[ -z "$calc" ]]; then
    scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j"$(nproc)" --target zorvane-calc zorvane_database >/dev/null
    calc=build/release/bin/zorvane-calc
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/all" "$work/tenth"

# Project files as the program saves them: 13 lines, CR LF. The seven methods, varied entries,
# and every 50th project with a day total of 23 (refused by the check) so both paths are timed.
awk -v n="$projects" -v dir="$work/all" 'BEGIN {
    for (i = 1; i <= n; i++) {
        f = sprintf("%s/project-%05d.QRX", dir, i)
        method = (i % 7) + 1
        rate = 0.05 + (i % 20) / 100
        power = 5 + (i % 240)
        days = 200 + (i % 165)
        cost = 1000 + (i % 90) * 100
        rebate = (i % 3 == 0) ? "" : (i % 10) * 10
        a = (i % 5) + 2; b = (i % 7) + 3; c = 24 - 2 * a - b
        total = (i % 50 == 0) ? "23" : "24"
        k = "\""
        printf "%sLblProjectName     : %s,%sProject %d%s\r\n", k, k, k, i, k > f
        printf "%sLblProjectEngineer : %s,%sBench%s\r\n", k, k, k, k > f
        printf "%sLblProjectDate     : %s,%s01/02/2024%s\r\n", k, k, k, k > f
        printf "%sLblPowerUnits      : %s,%s%s%s\r\n", k, k, k, (i % 4 == 0) ? "Hp" : "kW", k > f
        printf "%sLblCurrancyUnits   : %s,%s$%s\r\n", k, k, k, k > f
        printf "%sLblEnergyRate      : %s,%s%s%s\r\n", k, k, k, rate, k > f
        printf "%sLblLoadPower       : %s,%s%d%s\r\n", k, k, k, power, k > f
        printf "%sLblFlowControl     : %s,%sMethod%s,%d\r\n", k, k, k, k, method > f
        printf "%sLblOperation       : %s,%s%d%s\r\n", k, k, k, days, k > f
        printf "%sLblInverterCost    : %s,%s%d%s\r\n", k, k, k, cost, k > f
        printf "%sLblUtilityRebate   : %s,%s%s%s\r\n", k, k, k, rebate, k > f
        printf "%sLblFlow            : %s,%s0%s,%s0%s,%s0%s,%s0%s,%s0%s,%s%d%s,%s%d%s,%s%d%s,%s%d%s,%s0%s,%s0%s\r\n",
            k, k, k, k, k, k, k, k, k, k, k, k, k, a, k, k, a, k, k, b, k, k, c, k, k, k, k, k > f
        printf "%sLblTotalHours      : %s,%s%s%s\r\n", k, k, k, total, k > f
        close(f)
    }
}'
# The first tenth again, for the memory comparison.
all=("$work"/all/*.QRX)
cp "${all[@]:0:projects / 10}" "$work/tenth"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
ratio() { awk "BEGIN {printf \"%.2f\", $1 / ($2 > 0 ? $2 : 1)}"; }

# One run: wall milliseconds, CPU milliseconds (user + system) and peak resident KiB of a
# command, output discarded.
measure() {
    local start end
    start=$(date +%s%N)
    # time writes a note above the figures when the command exits with a status other than 0.
    /usr/bin/time -f '%U %S %M' -o "$work/rss" "$@" >/dev/null 2>"$work/stderr" || true
    end=$(date +%s%N)
    tail -n 1 "$work/rss" | awk -v wall=$(((end - start) / 1000000)) \
        '{printf "%d %d %d\n", wall, ($1 + $2) * 1000, $3}'
}

cd "$work/all"
files=(*.QRX)
cd - >/dev/null
calc_abs=$(realpath "$calc")

# The lists for --files-from: absolute paths of the projects, cycled up to the length.
printf '%s\n' "${files[@]}" | awk -v n="$list_paths" -v dir="$work/all" '
    { path[NR] = dir "/" $0 } END { for (i = 0; i < n; i++) print path[i % NR + 1] }' >"$work/list"
head -n $((list_paths / 10)) "$work/list" >"$work/list-tenth"
# exec: the time and memory are those of zorvane-calc itself, not of a shell around it.
from_list() { measure sh -c 'exec "$0" --format csv $2 --files-from - <"$1"' "$calc_abs" "$@"; }

calc_runs=() analysis_runs=() cat_runs=()
for ((r = 0; r < runs; r++)); do
    calc_runs+=("$(cd "$work/all" && measure "$calc_abs" --format csv "${files[@]}")")
    analysis_runs+=("$(cd "$work/all" && measure "$calc_abs" --format csv --analysis "${files[@]}")")
    cat_runs+=("$(cd "$work/all" && measure cat "${files[@]}")")
done
# Peak memory hardly varies: one run each.
tenth_kb=$(cd "$work/tenth" && measure "$calc_abs" --format csv ./*.QRX | cut -d' ' -f3)
tenth_analysis_kb=$(cd "$work/tenth" && measure "$calc_abs" --format csv --analysis ./*.QRX | cut -d' ' -f3)
list_run=$(from_list "$work/list" "")
list_tenth_kb=$(from_list "$work/list-tenth" "" | cut -d' ' -f3)
list_analysis_kb=$(from_list "$work/list" --analysis | cut -d' ' -f3)
list_tenth_analysis_kb=$(from_list "$work/list-tenth" --analysis | cut -d' ' -f3)

# The batch must have evaluated every file: one CSV row each, plus the header.
rows=$(cd "$work/all" && "$calc_abs" --format csv --analysis "${files[@]}" | wc -l || true)
[[ "$rows" -eq $((projects + 1)) ]] || { echo "expected $((projects + 1)) CSV rows, got $rows" >&2; exit 1; }
rows=$("$calc_abs" --format csv --files-from - <"$work/list" | wc -l || true)
[[ "$rows" -eq $((list_paths + 1)) ]] || { echo "expected $((list_paths + 1)) CSV rows from the list, got $rows" >&2; exit 1; }

field() { printf '%s\n' "$@" | cut -d' ' -f"$field_index" | median; }
field_index=1; c_wall=$(field "${calc_runs[@]}"); a_wall=$(field "${analysis_runs[@]}"); k_wall=$(field "${cat_runs[@]}")
field_index=2; c_cpu=$(field "${calc_runs[@]}"); a_cpu=$(field "${analysis_runs[@]}"); k_cpu=$(field "${cat_runs[@]}")
field_index=3; c_kb=$(field "${calc_runs[@]}"); a_kb=$(field "${analysis_runs[@]}")
echo "projects: $projects, runs: $runs each, interleaved; medians (ms)"
printf '%-38s %8s %8s %10s %10s\n' "" "cpu" "wall" "cpu / cat" "wall / cat"
printf '%-38s %8s %8s %10s %10s\n' "cat" "$k_cpu" "$k_wall" "1" "1"
printf '%-38s %8s %8s %10s %10s\n' "zorvane-calc --format csv" "$c_cpu" "$c_wall" \
    "$(ratio "$c_cpu" "$k_cpu")" "$(ratio "$c_wall" "$k_wall")"
printf '%-38s %8s %8s %10s %10s\n' "zorvane-calc --format csv --analysis" "$a_cpu" "$a_wall" \
    "$(ratio "$a_cpu" "$k_cpu")" "$(ratio "$a_wall" "$k_wall")"
echo "peak memory (KiB)                      a tenth     all   all / a tenth"
printf '%-38s %8s %8s %10s\n' "$projects files, csv" "$tenth_kb" "$c_kb" "$(ratio "$c_kb" "$tenth_kb")"
printf '%-38s %8s %8s %10s\n' "$projects files, csv --analysis" "$tenth_analysis_kb" "$a_kb" \
    "$(ratio "$a_kb" "$tenth_analysis_kb")"
l_kb=$(echo "$list_run" | cut -d' ' -f3)
printf '%-38s %8s %8s %10s\n' "$list_paths paths, --files-from" "$list_tenth_kb" "$l_kb" \
    "$(ratio "$l_kb" "$list_tenth_kb")"
printf '%-38s %8s %8s %10s\n' "$list_paths paths, --files-from --analysis" "$list_tenth_analysis_kb" \
    "$list_analysis_kb" "$(ratio "$list_analysis_kb" "$list_tenth_analysis_kb")"
l_ms=$(echo "$list_run" | cut -d' ' -f1)
echo "--files-from - with $list_paths paths: ${l_ms} ms wall, $(awk "BEGIN {printf \"%.0f\", $list_paths / ($l_ms > 0 ? $l_ms : 1) * 1000}") projects/s"
