#!/usr/bin/env bash
# --help and --version need no display; without one the program says so in one line and fails.
set -uo pipefail
gui=$1
calc=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>"$err"; }

for program in "$gui" "$calc"; do
    name=$(basename "$program")
    headless "$program" --version
    [[ $? -eq 0 ]] || fail "$name --version exits non-zero"
    grep -qx "$name 1.04" "$out" || fail "$name --version printed: $(cat "$out")"
    headless "$program" --help
    [[ $? -eq 0 ]] || fail "$name --help exits non-zero"
    grep -q "^Usage: $name" "$out" || fail "$name --help printed no usage"
    [[ ! -s $err ]] || fail "$name --help wrote to stderr: $(cat "$err")"
done

headless "$gui"
status=$?
[[ $status -ne 0 && $status -lt 128 ]] || fail "without a display the exit status is $status"
[[ $(wc -l <"$err") -eq 1 ]] || fail "without a display stderr is not one line: $(cat "$err")"
grep -q "display" "$err" || fail "the message does not mention the display: $(cat "$err")"
[[ ! -s $out ]] || fail "without a display stdout is not empty"

# Also with a display that cannot be reached.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 "$gui" >"$out" 2>"$err"
status=$?
[[ $status -ne 0 && $status -lt 128 ]] || fail "with an unreachable display the exit status is $status"
[[ $(wc -l <"$err") -eq 1 ]] || fail "with an unreachable display stderr is: $(cat "$err")"

QT_QPA_PLATFORM=offscreen "$gui" --no-such-option >"$out" 2>"$err"
[[ $? -eq 2 ]] || fail "an unknown option does not exit with 2"
grep -q "unknown option --no-such-option" "$err" || fail "unknown option not named: $(cat "$err")"

# A wrong command line is a usage error with or without a display; Qt's own options still work.
headless "$gui" --bogus
[[ $? -eq 2 ]] || fail "without a display --bogus does not exit with 2"
grep -q "unknown option --bogus" "$err" || fail "without a display --bogus is not named: $(cat "$err")"
grep -q "^Usage: zorvane-calculator" "$err" || fail "without a display --bogus shows no usage"
headless "$gui" -style Fusion --reverse -platformtheme=gtk3 --bogus
grep -q "unknown option --bogus" "$err" || fail "Qt's own options are refused: $(cat "$err")"

exit $((failures > 0))
