#!/usr/bin/env bash
# The real program on a virtual display with the accessibility bus, read by an AT-SPI client as a screen
# reader reads it: it finds "Атаки" by name, presses it and sees the move list window shown.
set -euo pipefail
bin=$1
root=$2
if [ -z "${VIM_IN_SESSION:-}" ]; then
    # A private session bus, so the accessibility bus is ours alone.
    VIM_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
cd "$root"
fail() { echo "FAIL: $*" >&2; exit 1; }
app=
. "$root/scripts/virtual-display.sh"
trap 'kill $app 2>/dev/null || true; stop_virtual_display' EXIT
start_virtual_display 1024x768
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$bin" &
app=$!
# The Debian python, which python3-pyatspi is installed for.
/usr/bin/python3 "$root/tests/e2e/press_button.py" "Ostrel's Vimarel" Vimarel "Атаки" "Attack List"
[ -n "$(xdotool search --onlyvisible --name '^Attack List$' 2>/dev/null)" ] || fail "the X server shows no Attack List"
kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "e2e accessibility passed"
