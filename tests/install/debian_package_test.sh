#!/usr/bin/env bash
# Builds the Debian package from this build folder and checks its metadata and file list. The
# binaries are left unstripped here: stripping a sanitizer build takes long and changes no name.
set -uo pipefail
build=$1
id=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_STRIP_FILES=OFF >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -1)
[[ -n $deb ]] || { echo "FAIL: no .deb"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zorvane-calculator ]] || fail "Package is $(field Package)"
[[ $(field Version) == 1.04 ]] || fail "Version is $(field Version)"
depends=$(field Depends)
for needed in libqt6sql6-sqlite fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 \
    libqt6printsupport6 libqt6sql6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ -n $(field Description) ]] || fail "no Description"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$work/files"
for f in /usr/bin/zorvane-calculator /usr/bin/zorvane-calc \
    "/usr/share/zorvane-calculator/Zorvane" \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/mime/packages/$id.xml /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/man/man1/zorvane-calculator.1.gz \
    /usr/share/man/man1/zorvane-calc.1.gz /usr/share/bash-completion/completions/zorvane-calc \
    /usr/share/doc/zorvane-calculator/copyright /usr/share/doc/zorvane-calculator/changelog.gz; do
    grep -qxF "$f" "$work/files" || fail "the package lacks $f"
done
grep -v '^/usr\(/\|$\)' "$work/files" | grep -v '^/$' | grep . && fail "files outside /usr"
# Root owns every file.
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print; bad=1} END {exit bad}' || fail "files not owned by root"

exit $((failures > 0))
