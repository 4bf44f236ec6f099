#!/usr/bin/env bash
# Memory and time of `zorvane-calc bin-log` as the log grows: logs of LINES and ten times LINES
# one-minute samples (default 200,000 and 2,000,000, about 6 and 60 MB), each run RUNS times;
# prints the median peak memory and time of each. The peak should not grow with the log.
#
#   benchmarks/bin_log_memory.sh [LINES] [RUNS]      (defaults 200000 and 3)
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-200000}
runs=${2:-3}

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target zorvane-calc >/dev/null
calc=build/release/bin/zorvane-calc

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A logger's export: ISO time every minute with a little jitter of seconds, a flow that wanders.
make_log() {
    awk -v n="$1" 'BEGIN {
        print "timestamp,flow"
        t = 1709251200
        for (i = 0; i < n; i++) {
            t += 60 + (i % 3) - 1
            printf "%s,%.1f\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1), 50 + 45 * sin(i / 500)
        }
    }' > "$2"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for n in "$lines" $((lines * 10)); do
    log=$work/log-$n.csv
    make_log "$n" "$log"
    kib=()
    secs=()
    for _ in $(seq "$runs"); do
        /usr/bin/time -o "$work/time" -f '%M %e' "$calc" bin-log "$log" >/dev/null 2>&1
        read -r k s < "$work/time"
        kib+=("$k")
        secs+=("$s")
    done
    printf '%9d lines, %4d MB: peak %6d KiB, %6.2f s\n' "$n" $(( $(stat -c %s "$log") / 1000000 )) \
        "$(printf '%s\n' "${kib[@]}" | median)" "$(printf '%s\n' "${secs[@]}" | median)"
done
