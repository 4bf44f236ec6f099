#!/usr/bin/env bash
# Start-up time to the mapped title window, and peak memory, against an empty Qt window of the same
# size started the same way. Runs under its own Xvfb; prints the medians and the two ratios.
#
#   benchmarks/startup.sh [RUNS]      (default 15 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

scripts/install-deps.sh
for p in xdotool x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p" >/dev/null
done
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target zorvane-calculator zorvane-empty-window zorvane_database >/dev/null
bin=build/bench/bin

display=:97
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display

# The program keeps its settings in the database: run it on a scratch copy.
scratch=$(mktemp -d)
cp "$bin/zorvane-calculator" "$bin/Zorvane Database.mdb" "$scratch/"
cp -r "$bin/art work" "$scratch/" 2>/dev/null || true
cp "$bin/zorvane-empty-window" "$scratch/"

# One run: milliseconds to the first visible window whose title matches, then peak memory (KiB).
measure() {
    local program=$1 title=$2
    local start end pid rss
    # A busy X server now and then refuses a connection, and a Qt program that cannot connect
    # exits at once: start it again rather than wait for a window that never comes.
    for attempt in 1 2 3 4 5 6 7 8; do
        start=$(date +%s%N)
        "$program" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.002
        done
        end=$(date +%s%N)
        kill -0 "$pid" 2>/dev/null && break
        wait "$pid" 2>/dev/null || true
        if ((attempt == 8)); then
            echo "$program did not start: no window \"$title\"" >&2
            exit 1
        fi
    done
    sleep 0.3 # let it finish painting before reading its peak
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

program_runs=() empty_runs=()
for ((i = 0; i < runs; i++)); do
    program_runs+=("$(measure "$scratch/zorvane-calculator" '^Zorvane Calculator')")
    empty_runs+=("$(measure "$scratch/zorvane-empty-window" '^Empty Window$')")
done
rm -rf "$scratch"

p_ms=$(printf '%s\n' "${program_runs[@]}" | cut -d' ' -f1 | median)
p_kb=$(printf '%s\n' "${program_runs[@]}" | cut -d' ' -f2 | median)
e_ms=$(printf '%s\n' "${empty_runs[@]}" | cut -d' ' -f1 | median)
e_kb=$(printf '%s\n' "${empty_runs[@]}" | cut -d' ' -f2 | median)
echo "runs: $runs each"
echo "start-up to mapped window (median): program ${p_ms} ms, empty window ${e_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $p_ms / $e_ms}")"
echo "peak memory (median VmHWM):         program ${p_kb} KiB, empty window ${e_kb} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $p_kb / $e_kb}")"
