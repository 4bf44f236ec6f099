#!/usr/bin/env bash
# Time of "Import Log" on a year of one-minute rows (525,600 rows, about 16 MB) against `cat` of
# the same file: writes the log (a spreadsheet export: ISO date-times, a speed column, the flow
# with a decimal comma, semicolons, CR LF), times `cat LOG > /dev/null` RUNS times, and runs the
# Google Benchmark (the model's reading alone, the dialog's sliced import, the bytes alone) on the
# same file. Reported: the medians, wall and CPU time.
#
#   benchmarks/log_import.sh [RUNS]      (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target zorvane-log-import-benchmark >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/year.csv
awk 'BEGIN {
    printf "Time;Speed 1/min;Flow m3/h\r\n"
    t = 1735689600  # 2025-01-01 00:00 UTC
    for (i = 0; i < 525600; i++) {
        flow = 50 + 45 * sin(i / 500)
        f = sprintf("%.1f", flow); sub(/\./, ",", f)
        printf "%s;%d;%s\r\n", strftime("%Y-%m-%d %H:%M:%S", t + 60 * i, 1), int(flow * 29), f
    }
}' > "$log"
printf 'log: %d rows, %.1f MB\n' "$(($(wc -l < "$log") - 1))" "$(echo "$(stat -c %s "$log") / 1000000" | bc -l)"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
wall=()
cpu=()
TIMEFORMAT='%3R %3U %3S' # milliseconds: cat of a cached file takes a few
for _ in $(seq "$runs"); do
    { time cat "$log" > /dev/null; } 2> "$work/time"
    read -r e u s < "$work/time"
    wall+=("$e")
    cpu+=("$(echo "$u + $s" | bc -l)")
done
printf 'cat: median wall %.3f s, CPU %.3f s\n' "$(printf '%s\n' "${wall[@]}" | median)" \
    "$(printf '%s\n' "${cpu[@]}" | median)"

ZORVANE_YEAR_LOG=$log build/bench/bin/zorvane-log-import-benchmark \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>&1 \
    | grep -E '^(Benchmark|-|[a-zA-Z]+/real_time_median)'
