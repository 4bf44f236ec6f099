#!/usr/bin/env bash
# Start-up time to the mapped title window, and peak memory, against an empty Qt window of the same
# size started the same way. Runs under its own Xvfb; prints the medians and the ratios.
#
#   benchmarks/startup.sh [RUNS]      (default 15 runs of each kind)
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

# The window is seen appearing in two ways.
# - Polled: xdotool asks the X server every 2 ms for a visible window with the title. The targets
#   are set against this measure. Each poll starts a process and queries the server, which takes
#   CPU time from the program being measured, so both times come out longer than unobserved.
# - Map event: xev reports each top-level window as it maps, and waiting for that report costs
#   nothing. This is the program's own start-up time.
coproc MAPS { stdbuf -oL xev -root -event substructure; }
trap 'kill $xvfb ${MAPS_PID:-} 2>/dev/null || true' EXIT

# One run (polled or event): milliseconds to the window, then peak memory (KiB), into $run.
measure() {
    local probe=$1 program=$2 title=$3
    local start end pid rss line seen
    # A busy X server now and then refuses a connection, and a Qt program that cannot connect
    # exits at once: start it again rather than wait for a window that never comes.
    for attempt in 1 2 3 4 5 6 7 8; do
        # Reports left from earlier runs (maps, unmaps) are not this run's.
        while read -r -t 0.05 line <&"${MAPS[0]}"; do :; done
        seen=0
        start=${EPOCHREALTIME/[.,]/} # microseconds, read by bash itself: no process started
        "$program" >/dev/null 2>&1 &
        pid=$!
        if [[ $probe == polled ]]; then
            until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.002
            done
        else
            while :; do
                if read -r -t 0.05 line <&"${MAPS[0]}"; then
                    [[ $line == MapNotify* ]] && break
                else
                    kill -0 "$pid" 2>/dev/null || break
                fi
            done
        fi
        end=${EPOCHREALTIME/[.,]/}
        kill -0 "$pid" 2>/dev/null && seen=1 && break
        wait "$pid" 2>/dev/null || true
        if ((attempt == 8)); then
            echo "$program did not start: no window \"$title\"" >&2
            exit 1
        fi
    done
    # The window seen (in event runs, the first one mapped) must be the one with the title.
    if ((seen)) && ! xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
        echo "$program mapped a window, but none titled \"$title\"" >&2
        exit 1
    fi
    sleep 0.3 # let it finish painting before reading its peak
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    run="$(((end - start) / 1000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

polled_program=() polled_empty=() event_program=() event_empty=()
for ((i = 0; i < runs; i++)); do
    measure polled "$scratch/zorvane-calculator" '^Zorvane Calculator'
    polled_program+=("$run")
    measure polled "$scratch/zorvane-empty-window" '^Empty Window$'
    polled_empty+=("$run")
    measure event "$scratch/zorvane-calculator" '^Zorvane Calculator'
    event_program+=("$run")
    measure event "$scratch/zorvane-empty-window" '^Empty Window$'
    event_empty+=("$run")
done
rm -rf "$scratch"

# column FIELD of the runs named by the remaining arguments, median
med() {
    local field=$1
    shift
    printf '%s\n' "$@" | cut -d' ' -f"$field" | median
}
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }
pp=$(med 1 "${polled_program[@]}") pe=$(med 1 "${polled_empty[@]}")
ep=$(med 1 "${event_program[@]}") ee=$(med 1 "${event_empty[@]}")
kp=$(med 2 "${polled_program[@]}" "${event_program[@]}") ke=$(med 2 "${polled_empty[@]}" "${event_empty[@]}")
echo "runs: $runs of each kind"
echo "start-up to mapped window, polled (median):    program ${pp} ms, empty window ${pe} ms, ratio $(ratio "$pp" "$pe")"
echo "start-up to mapped window, map event (median): program ${ep} ms, empty window ${ee} ms, ratio $(ratio "$ep" "$ee")"
echo "peak memory (median VmHWM):                    program ${kp} KiB, empty window ${ke} KiB, ratio $(ratio "$kp" "$ke")"
