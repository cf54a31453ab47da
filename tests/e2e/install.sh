#!/usr/bin/env bash
# `cmake --install --strip` into a scratch prefix: every file a desktop needs, each valid by the
# freedesktop and AppStream validators, a program without debug information, and the installed program
# finds its pictures when started from an empty folder, and reports a JPEG it cannot decode without libjpeg.
set -euo pipefail
build=$1
root=$2
. "$root/tests/e2e/installed-run.sh"
prefix=$scratch
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

for f in bin/vimarel share/vimarel/Images/001.bmp share/vimarel/Images/251.jpg \
         share/applications/org.ostrel.Vimarel.desktop share/metainfo/org.ostrel.Vimarel.metainfo.xml \
         share/man/man1/vimarel.1.gz share/doc/vimarel/copyright share/doc/vimarel/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
check_stripped "$prefix/bin/vimarel"
for size in 32 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vimarel.png"
    [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "icon $icon is not $size x $size"
done
desktop-file-validate "$prefix/share/applications/org.ostrel.Vimarel.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.ostrel.Vimarel.metainfo.xml"
grep -qx "Path=$prefix/share/vimarel" "$prefix/share/applications/org.ostrel.Vimarel.desktop" ||
    fail "the desktop entry does not start in the data folder"

start_virtual_display 1024x768
check_installed_run "$prefix/bin/vimarel" "$prefix/share/vimarel"
check_run_without_libjpeg "$prefix/bin/vimarel" "$prefix/share/vimarel"
echo "install test passed"
