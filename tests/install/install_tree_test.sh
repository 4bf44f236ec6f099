#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a packager look for:
# the commands in bin (working from any folder, also through a link), the data folder, the menu
# entry, icons, file type, metainfo, manual pages and completion.
set -uo pipefail
build=$1
id=$2
project=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

for f in bin/zorvane-calculator bin/zorvane-calc; do
    [[ -x $prefix/$f ]] || fail "$f is not an executable"
done
for f in "share/zorvane-calculator/Zorvane Database.mdb" \
    "share/zorvane-calculator/art work/Power Graph 1.jpg" \
    "share/zorvane-calculator/art work/Power Graph 7.jpg" \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
    share/man/man1/zorvane-calculator.1.gz share/man/man1/zorvane-calc.1.gz \
    share/bash-completion/completions/zorvane-calc share/doc/zorvane-calculator/copyright; do
    [[ -s $prefix/$f ]] || fail "$f is missing"
done
# Nothing of the old layout, and no data beside the commands.
[[ ! -e $prefix/lib/zorvane-calculator ]] || fail "lib/zorvane-calculator still installed"
[[ ! -e "$prefix/bin/Zorvane Database.mdb" ]] || fail "the database lies in bin"

# PNG icons: the width and height in the header are the folder's size.
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -s $png ]] || { fail "no ${size}x${size} icon"; continue; }
    read -r w h < <(od -An -j16 -N8 -tu1 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ "$w $h" == "$size $size" ]] || fail "${size}x${size} icon is ${w}x${h}"
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon is no XML"
grep -q "<path " "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon draws nothing"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "appstreamcli validate"; }
grep -q '<release version="1.04"' "$prefix/share/metainfo/$id.metainfo.xml" || fail "no release 1.04"
grep -q '<screenshot' "$prefix/share/metainfo/$id.metainfo.xml" || fail "no screenshot"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"

# The file type: the desktop entry opens what the MIME package declares, and a .QRX file is it.
xmllint --noout "$prefix/share/mime/packages/$id.xml" || fail "the MIME package is no XML"
mime=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/$id.xml")
grep -qx "MimeType=$mime;" "$prefix/share/applications/$id.desktop" ||
    fail "the entry does not open $mime"
grep -q '^Exec=zorvane-calculator %[fF]$' "$prefix/share/applications/$id.desktop" ||
    fail "the entry's Exec takes no file"
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database"
grep -qix "$mime:\*\.qrx" "$work/mime/globs" || fail "*.QRX is not $mime"

for page in zorvane-calculator zorvane-calc; do
    gzip -t "$prefix/share/man/man1/$page.1.gz" || fail "$page.1.gz is no gzip file"
    zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "$page(1) header"
done
bash -n "$prefix/share/bash-completion/completions/zorvane-calc" || fail "completion syntax"
grep -q "complete -F _zorvane_calc zorvane-calc" "$prefix/share/bash-completion/completions/zorvane-calc" ||
    fail "completion is not for zorvane-calc"
# Every long option that --help lists is in the manual page and offered by the completion.
"$prefix/bin/zorvane-calc" --help >"$work/help" || fail "zorvane-calc --help"
zcat "$prefix/share/man/man1/zorvane-calc.1.gz" | sed 's/\\-/-/g' >"$work/man"
for option in $(grep -o -- '--[a-z][a-z0-9-]*' "$work/help" | sort -u); do
    grep -q -- "$option\b" "$work/man" || fail "$option is not in zorvane-calc(1)"
    grep -q -- "$option\b" "$prefix/share/bash-completion/completions/zorvane-calc" ||
        fail "$option is not in the completion"
done
# The installed copy's help names the installed database.
grep -qF "The database used without --db: $prefix/share/zorvane-calculator/Zorvane Database.mdb" \
    "$work/help" || fail "--help does not name the installed database"

# The installed command finds its database from another folder and through a link elsewhere.
mkdir -p "$work/elsewhere"
ln -s "$prefix/bin/zorvane-calc" "$work/elsewhere/zc"
cp "$project" "$work/elsewhere/project.QRX"
for command in "$prefix/bin/zorvane-calc" "$work/elsewhere/zc"; do
    (cd "$work/elsewhere" && "$command" project.QRX >"$work/out" 2>"$work/err") ||
        { cat "$work/err"; fail "$command cannot evaluate a project"; }
    grep -q "LblPaybackDaysValue" "$work/out" || fail "$command printed no results"
done

exit $((failures > 0))
