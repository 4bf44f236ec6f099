#!/usr/bin/env bash
# Runs zorvane-calc over examples/ and the generated projects here and compares every output with
# the stored one: text, JSON and CSV byte for byte (with the exit status and standard error), the
# printed and analysis pages pixel for pixel after rasterising them with pdftoppm.
#
#   golden_test.sh ZORVANE_CALC SHIPPED_DATABASE COMPARE_IMAGES PDFTOPPM SOURCE_DIR [--update]
#
# --update writes the stored outputs anew from this build instead of comparing (see README.md).
#
# Everything that could vary is fixed: each run gets a copy of the database as shipped (so the
# remembered settings are the defaults), a private HOME and XDG_CONFIG_HOME, its locale, the time
# zone, and relative file names from one working directory. No output holds today's date; the
# PDF's creation date is not part of its rasterised pages.
set -uo pipefail
export LC_ALL=C # for this script's own tools; every run gets its locale below

calc=$(realpath "$1")
shipped_database=$(realpath "$2")
compare_images=$(realpath "$3")
pdftoppm=$4
source_dir=$(realpath "$5")
update=${6:-}
golden_dir=$source_dir/tests/golden
expected_dir=$golden_dir/expected
resolution=40 # dots per inch of the page images: small files, and still every line shows

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home" "$work/config" "$work/actual"
ln -s "$source_dir/examples" "$work/run/examples"
ln -s "$golden_dir/projects" "$work/run/projects"
cp "$golden_dir/projects.list" "$work/run/projects.list"
database="Zorvane Database.mdb"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The first line where two files differ, both versions shown.
first_difference() {
    awk -v expected="$1" -v actual="$2" 'BEGIN {
        for (n = 1; ; ++n) {
            a = (getline x < expected) > 0
            b = (getline y < actual) > 0
            if (!a && !b) { print "  they differ only in the end of the last line"; exit }
            if (a != b || x != y) {
                print "  first difference at line " n ":"
                print "  expected: " (a ? x : "(end of output)")
                print "  actual:   " (b ? y : "(end of output)")
                exit
            }
        }
    }'
}

# A stored output: NAME.txt, or NAME.txt.gz for the large outputs of the generated projects.
stored_name() {
    if [[ $1 == generated* ]]; then echo "$1.txt.gz"; else echo "$1.txt"; fi
}

compare_text() { # NAME
    local name=$1 actual=$work/actual/$1.txt stored
    stored=$expected_dir/$(stored_name "$name")
    if [[ -n $update ]]; then
        if [[ $stored == *.gz ]]; then gzip -9nc "$actual" >"$stored"; else cp "$actual" "$stored"; fi
        return
    fi
    if [[ ! -f $stored ]]; then
        fail "$name: no stored output $(basename "$stored")"
        return
    fi
    local expected=$work/expected-$name.txt
    if [[ $stored == *.gz ]]; then gzip -dc "$stored" >"$expected"; else cp "$stored" "$expected"; fi
    if ! cmp -s "$expected" "$actual"; then
        fail "$name: the output differs from $(basename "$stored")"
        first_difference "$expected" "$actual"
    fi
}

# check NAME LOCALE ARGS...: one run of zorvane-calc; its exit status, standard output and
# standard error (and the files named in WRITES) are recorded in one text and compared.
# STDIN names a file for standard input.
check() {
    local name=$1 locale=$2
    shift 2
    local record=$work/actual/$name.txt
    rm -f "$work/run/$database"
    cp "$shipped_database" "$work/run/$database"
    (
        cd "$work/run" &&
            env -u LANG -u LANGUAGE -u LC_NUMERIC -u LC_MESSAGES LC_ALL="$locale" TZ=UTC \
                HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
                "$calc" --db "$database" "$@" <"${STDIN:-/dev/null}" >"$work/out" 2>"$work/err"
    )
    local status=$?
    {
        echo "\$ zorvane-calc $* (LC_ALL=$locale${STDIN:+, standard input $STDIN})"
        echo "=== exit status $status"
        echo "=== standard output"
        cat "$work/out"
        echo "=== standard error"
        cat "$work/err"
        for file in ${WRITES:-}; do
            echo "=== file $file"
            cat "$work/run/$file" 2>/dev/null || echo "(not written)"
            rm -f "$work/run/$file"
        done
    } >"$record"
    compare_text "$name"
}

# page NAME LOCALE ARGS...: a run with --pdf NAME.pdf, recorded as check records it, and the
# pages of NAME.pdf compared as images NAME-1.png, NAME-2.png, ...
page() {
    local name=$1 locale=$2
    shift 2
    check "$name" "$locale" --pdf "$name.pdf" "$@"
    if ! "$pdftoppm" -r "$resolution" -gray -png "$work/run/$name.pdf" "$work/actual/$name"; then
        fail "$name: $name.pdf could not be rasterised"
        return
    fi
    local image
    if [[ -n $update ]]; then
        cp "$work/actual/$name"-*.png "$expected_dir/"
        return
    fi
    local actual_pages expected_pages
    actual_pages=$(cd "$work/actual" && ls "$name"-*.png | sort)
    expected_pages=$(cd "$expected_dir" && ls "$name"-*.png 2>/dev/null | sort)
    [[ $actual_pages == "$expected_pages" ]] ||
        fail "$name: pages $(echo $actual_pages), expected $(echo $expected_pages)"
    for image in $expected_pages; do
        [[ -f $work/actual/$image ]] || continue
        local report
        report=$("$compare_images" "$expected_dir/$image" "$work/actual/$image") ||
            fail "$name: page image $image differs: $report"
    done
}

if [[ -n $update ]]; then
    rm -rf "$expected_dir"
    mkdir -p "$expected_dir"
fi

en=en_US.UTF-8
de=de_DE.UTF-8 # Qt's own locale data, so the run does not depend on the system's locales
examples=("examples/Boiler feed pump.QRX" "examples/Cooling tower fan.QRX"
    "examples/Pump station 3.QRX")

# The examples: every format with and without the analysis, the summary, the analysis settings
# given on the command line, another language and locale, a project from standard input.
check examples-text $en "${examples[@]}"
check examples-json $en -f json "${examples[@]}"
check examples-csv $en -f csv "${examples[@]}"
check examples-analysis-text $en -a "${examples[@]}"
check examples-analysis-json $en -a -f json "${examples[@]}"
check examples-analysis-csv $en -a -f csv "${examples[@]}"
check examples-summary-text $en -s "${examples[@]}"
check examples-analysis-summary-json $en -a -s -f json "${examples[@]}"
WRITES=summary.csv check examples-analysis-summary-csv $en -a -f csv --summary-file summary.csv \
    "${examples[@]}"
check examples-settings-json $en -a -f json --life 20 --discount-rate 7 --escalation 3 \
    --grid-factor 0.5 "${examples[@]}"
check examples-deutsch-analysis-summary-text $de -l Deutsch -a -s "${examples[@]}"
STDIN="examples/Pump station 3.QRX" check examples-stdin-json $en -f json -
page boiler-page $en "examples/Boiler feed pump.QRX"
page boiler-analysis-page $en -a "examples/Boiler feed pump.QRX"
page cooling-analysis-page $en -a "examples/Cooling tower fan.QRX"
page station-analysis-page $de -l Deutsch -a "examples/Pump station 3.QRX"

# The generated projects (generate_projects.py): every method, unit, currency, check and edge.
check generated-text $en -T projects.list
check generated-json $en -f json -s -T projects.list
check generated-csv $en -f csv -T projects.list
check generated-analysis-text $en -a -s -T projects.list
check generated-analysis-json $en -a -f json -T projects.list
WRITES=summary.csv check generated-analysis-csv $en -a -f csv --summary-file summary.csv \
    -T projects.list
check generated-de-summary-text $de -s -T projects.list
WRITES=summary.csv check generated-de-deutsch-analysis-csv $de -l Deutsch -a -f csv \
    --summary-file summary.csv -T projects.list
# Pages with N/A (a zero saving), ERR (a load power beyond the running sum's range) and a
# saving below zero.
page zero-saving-analysis-page $en -a projects/p0004.QRX
page overflow-analysis-page $en -a projects/p0021.QRX
page negative-saving-analysis-page $en -a projects/p0077.QRX

if [[ -z $update ]] && ! cmp -s "$shipped_database" "$work/run/$database"; then
    fail "zorvane-calc changed the database"
fi

if [[ -n $update ]]; then
    echo "stored the outputs anew in $expected_dir"
    exit 0
fi
if ((failures)); then
    echo "$failures golden output(s) differ; if the change is intended, store them anew:"
    echo "  cmake --build --preset <preset> --target golden-update"
    exit 1
fi
echo "all golden outputs match"
