#!/usr/bin/env bash
# Starts the program in the repository root (where Images lies). Without a reachable display it runs on
# a virtual X display, saves a screenshot of the main window and closes the program.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/$build/bin/vimarel"
cd "$root"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$bin"
fi
shot="$root/$build/screenshot.png"
app=
. "$root/scripts/virtual-display.sh"
trap 'kill $app 2>/dev/null || true; stop_virtual_display' EXIT
start_virtual_display 1024x768
"$bin" &
app=$!
win=
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Vimarel$' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5
import -window "$win" -frame "$shot"
wmctrl -i -c "$(printf '0x%08x' "$win")"
wait "$app" || true
echo "No display: ran on a virtual one. Screenshot of the main window: $shot"
