#!/usr/bin/env bash
# The Debian package: built by CPack with its dependencies from dpkg-shlibdeps, unpacked into a scratch
# root, and the unpacked program started from an empty folder finds its pictures. Debian's own checker
# finds no error or warning in it, and the program is stripped and, unless HARDENED is 0 (a sanitizer
# build), hardened.
# Usage: package.sh BUILD_DIR REPOSITORY [HARDENED]
set -euo pipefail
build=$1
root=$2
hardened=${3:-1}
. "$root/tests/e2e/installed-run.sh"
work=$scratch
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/vimarel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "Depends lacks the Qt widgets library: $depends" ;; esac
case "$depends" in *libjpeg62-turbo*) ;; *) fail "Depends lacks libjpeg: $depends" ;; esac
case "$depends" in *fonts-liberation*) ;; *) fail "Depends lacks the drawing face: $depends" ;; esac
dpkg-deb -c "$deb" >"$work/contents"
grep -q './usr/share/applications/org.ostrel.Vimarel.desktop' "$work/contents" || fail "no desktop entry"
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian finds errors or warnings"; }
dpkg -x "$deb" "$work/root"
check_stripped "$work/root/usr/bin/vimarel"
[ "$hardened" = 0 ] || check_hardened "$work/root/usr/bin/vimarel"
for f in usr/share/doc/vimarel/copyright usr/share/doc/vimarel/changelog.gz usr/share/man/man1/vimarel.1.gz; do
    [ -f "$work/root/$f" ] || fail "$f is not packaged"
done
grep -qx 'Path=/usr/share/vimarel' "$work/root/usr/share/applications/org.ostrel.Vimarel.desktop" ||
    fail "the desktop entry does not start in /usr/share/vimarel"

start_virtual_display 1024x768
check_installed_run "$work/root/usr/bin/vimarel" "$work/root/usr/share/vimarel"
echo "package test passed"
