#!/usr/bin/env bash
# The Debian package: built by CPack with its dependencies from dpkg-shlibdeps, unpacked into a scratch
# root, and the unpacked program started from an empty folder finds its pictures.
set -euo pipefail
build=$1
root=$2
. "$root/tests/e2e/installed-run.sh"
work=$scratch
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/vimarel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "Depends lacks the Qt widgets library: $depends" ;; esac
case "$depends" in *libjpeg62-turbo*) ;; *) fail "Depends lacks libjpeg: $depends" ;; esac
dpkg-deb -c "$deb" >"$work/contents"
grep -q './usr/share/applications/org.ostrel.Vimarel.desktop' "$work/contents" || fail "no desktop entry"
dpkg -x "$deb" "$work/root"
grep -qx 'Path=/usr/share/vimarel' "$work/root/usr/share/applications/org.ostrel.Vimarel.desktop" ||
    fail "the desktop entry does not start in /usr/share/vimarel"

start_virtual_display 1024x768
check_installed_run "$work/root/usr/bin/vimarel" "$work/root/usr/share/vimarel"
echo "package test passed"
