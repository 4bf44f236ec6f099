#!/usr/bin/env bash
# Batch speed of zorvane-calc: generates PROJECTS project files (default 10,000), then times
# `zorvane-calc --format csv` over all of them against `cat` over the same files, and compares the
# peak memory of a batch of a tenth of the size with the full one (it should not grow). Then it
# hands LIST_PATHS paths (default 100,000: the projects over and over, more than a command line
# holds) to `--files-from -` on standard input, and compares the peak memory with a list of a
# tenth of the length.
#
#   benchmarks/cli_batch.sh [PROJECTS] [RUNS] [LIST_PATHS]   (defaults 10000, 5 and 100000;
#                                                             medians are reported)
set -euo pipefail
cd "$(dirname "$0")/.."
projects=${1:-10000}
runs=${2:-5}
list_paths=${3:-100000}

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target zorvane-calc zorvane_database >/dev/null
calc=build/release/bin/zorvane-calc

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

# One run: wall milliseconds and peak resident KiB of a command, output discarded.
measure() {
    local start end
    start=$(date +%s%N)
    # time writes a note above the figure when the command exits with a status other than 0.
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/stderr" || true
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(tail -n 1 "$work/rss")"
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
from_list() { measure sh -c 'exec "$0" --format csv --files-from - <"$1"' "$calc_abs" "$1"; }

calc_runs=() cat_runs=() tenth_runs=() list_runs=() list_tenth_runs=()
for ((r = 0; r < runs; r++)); do
    calc_runs+=("$(cd "$work/all" && measure "$calc_abs" --format csv "${files[@]}")")
    cat_runs+=("$(cd "$work/all" && measure cat "${files[@]}")")
    tenth_runs+=("$(cd "$work/tenth" && measure "$calc_abs" --format csv ./*.QRX)")
    list_runs+=("$(from_list "$work/list")")
    list_tenth_runs+=("$(from_list "$work/list-tenth")")
done

# The batch must have evaluated every file: one CSV row each, plus the header.
rows=$(cd "$work/all" && "$calc_abs" --format csv "${files[@]}" | wc -l || true)
[[ "$rows" -eq $((projects + 1)) ]] || { echo "expected $((projects + 1)) CSV rows, got $rows" >&2; exit 1; }
rows=$("$calc_abs" --format csv --files-from - <"$work/list" | wc -l || true)
[[ "$rows" -eq $((list_paths + 1)) ]] || { echo "expected $((list_paths + 1)) CSV rows from the list, got $rows" >&2; exit 1; }

c_ms=$(printf '%s\n' "${calc_runs[@]}" | cut -d' ' -f1 | median)
c_kb=$(printf '%s\n' "${calc_runs[@]}" | cut -d' ' -f2 | median)
k_ms=$(printf '%s\n' "${cat_runs[@]}" | cut -d' ' -f1 | median)
t_kb=$(printf '%s\n' "${tenth_runs[@]}" | cut -d' ' -f2 | median)
echo "projects: $projects, runs: $runs each"
echo "zorvane-calc --format csv (median): ${c_ms} ms"
echo "cat (median):                       ${k_ms} ms"
echo "ratio zorvane-calc / cat:           $(awk "BEGIN {printf \"%.1f\", $c_ms / ($k_ms > 0 ? $k_ms : 1)}")"
echo "peak memory: $((projects / 10)) projects ${t_kb} KiB, $projects projects ${c_kb} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $c_kb / $t_kb}")"
l_ms=$(printf '%s\n' "${list_runs[@]}" | cut -d' ' -f1 | median)
l_kb=$(printf '%s\n' "${list_runs[@]}" | cut -d' ' -f2 | median)
lt_kb=$(printf '%s\n' "${list_tenth_runs[@]}" | cut -d' ' -f2 | median)
echo "--files-from - with $list_paths paths (median): ${l_ms} ms, $(awk "BEGIN {printf \"%.0f\", $list_paths / ($l_ms > 0 ? $l_ms : 1) * 1000}") projects/s"
echo "peak memory: $((list_paths / 10)) paths ${lt_kb} KiB, $list_paths paths ${l_kb} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $l_kb / $lt_kb}")"
