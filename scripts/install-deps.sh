#!/usr/bin/env bash
# Installs the Debian packages of the given groups, when they are missing:
#   build    compile and link the program and its tools, and the face whose glyphs it compiles in
#   run      start it: its face, and a virtual display for where there is no real one
#   package  make the Debian package (make package)
#   test     the tests, the sanitizer and fuzz builds, the install, package and accessibility checks,
#            and the button pictures' face that the asset tool and its tests draw with
# Without arguments: every group.
set -euo pipefail
declare -A group=(
    [build]="cmake make g++ pkg-config qt6-base-dev libgl-dev libxkbcommon-dev libjpeg62-turbo-dev libxcb1-dev
            libfontconfig-dev libxcb-xtest0-dev libxcb-damage0-dev fonts-liberation"
    [run]="fonts-liberation xvfb xfonts-base openbox wmctrl xdotool x11-utils imagemagick"
    [package]="dpkg-dev file"
    [test]="libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xclip desktop-file-utils appstream
            at-spi2-core dbus dbus-bin python3-pyatspi qt6-wayland weston lintian fonts-dejavu-core"
)
wanted=("$@")
((${#wanted[@]})) || wanted=(build run package test)
packages=()
for g in "${wanted[@]}"; do
    [ -n "${group[$g]:-}" ] || { echo "unknown package group '$g' (build, run, package, test)" >&2; exit 2; }
    # shellcheck disable=SC2206
    packages+=(${group[$g]})
done
if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "Not a Debian system: install these packages (or their equivalents) by hand:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 0
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0
echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Run as root or install sudo; missing: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# apt and dpkg report every stage; the log is shown when they fail, and only their warnings otherwise.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
grep -E '^(W|E): ' "$log" >&2 || true
