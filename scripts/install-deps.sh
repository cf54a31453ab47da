#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when they are missing.
set -euo pipefail
packages=(
    cmake make g++ pkg-config qt6-base-dev libgl-dev libxkbcommon-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-dejavu-core fonts-liberation
    xvfb xauth openbox wmctrl xdotool xclip x11-utils imagemagick
)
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
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
