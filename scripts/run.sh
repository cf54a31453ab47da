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
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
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
