#!/usr/bin/env bash
# Runs the README's command-line examples exactly as written, in a copy of examples/, with the
# built commands on the PATH; where the README shows the output, the output must be that. The files
# the examples write go to temporary folders (here under $work/tmp), never into the folder they
# run in.
set -uo pipefail
source_dir=$1
bin_dir=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/examples" "$work/examples"
mkdir "$work/tmp"

# Split the examples part of the README into numbered blocks: N.sh (commands) and N.text (the
# output shown right after them).
awk -v out="$work" '
    /<!-- examples: begin -->/ { on = 1; next }
    /<!-- examples: end -->/ { on = 0 }
    !on { next }
    /^```sh$/ { n++; file = out "/" n ".sh"; next }
    /^```text$/ { file = out "/" n ".text"; next }
    /^```$/ { file = ""; next }
    file != "" { print > file }
' "$source_dir/README.md"
count=$(ls "$work"/*.sh 2>/dev/null | wc -l)
((count >= 3)) || fail "only $count example blocks found in README.md"

for script in $(ls "$work"/*.sh | sort -V); do
    n=$(basename "$script" .sh)
    (cd "$work" && PATH="$bin_dir:$PATH" LC_ALL=en_US.UTF-8 TMPDIR="$work/tmp" bash -e "$script" \
        >"$work/$n.out" 2>"$work/$n.err") ||
        { fail "example $n failed: $(cat "$script")"; cat "$work/$n.err"; }
    if [[ -f $work/$n.text ]]; then
        # A project block ends with a blank line, which the README leaves out.
        diff -u "$work/$n.text" <(sed '${/^$/d}' "$work/$n.out") || fail "example $n printed something else"
    fi
done

# What the examples say they write, where they say they write it.
written() { ls "$work"/tmp/*/"$1" 2>/dev/null | head -n 1; }
head -c 4 "$(written report.pdf)" 2>/dev/null | grep -q '%PDF' || fail "no report.pdf"
grep -q '^file,' "$(written results.csv)" 2>/dev/null || fail "results.csv has no header row"
grep -q '^all,' "$(written totals.csv)" 2>/dev/null || fail "totals.csv has no summary"
[[ -n $(written my-pump.QRX) ]] || fail "no my-pump.QRX"
cmp -s "$(written my-pump.QRX)" "$work/examples/Pump station 3.QRX" &&
    fail "bin-log left my-pump.QRX as it was"
stray=$(ls "$work" | grep -Ev '^([0-9]+\.(sh|text|out|err)|examples|tmp)$')
[[ -z $stray ]] || fail "an example wrote into the folder it ran in: $stray"
cmp -s "$work/examples/Pump station 3.QRX" "$source_dir/examples/Pump station 3.QRX" ||
    fail "an example changed a file of examples/"

exit $((failures > 0))
