# Sourced by the end-to-end tests: starts the real program (the script's first argument) in the
# repository root (its second) on a virtual display with a window manager, and gives the helpers the
# tests share. The caller ends with close_and_expect_exit_zero.
set -euo pipefail
bin=$1
root=$2
cd "$root"
app=
. "$root/scripts/virtual-display.sh"
. "$root/tests/e2e/windows.sh"
trap 'kill $app 2>/dev/null || true; stop_virtual_display' EXIT
start_virtual_display 1280x1024
unset QT_QPA_PLATFORM
"$bin" &
app=$!

visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
await() { # name -> window id, once visible
    local w
    w=$(window_named "$1")
    [ -n "$w" ] || fail "window '$1' did not appear"
    echo "$w"
}
settle() { sleep 0.6; }
# Waits, at most five seconds, until the check (a command) holds; a window manager answers in its own
# time, so a test waits for the state it needs rather than for a fixed time.
until_state() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# Closes the window through the window manager; the program must end with code 0.
close_and_expect_exit_zero() {
    wmctrl -i -c "$1"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    set +e
    wait "$app"
    local rc=$?
    set -e
    app=
    [ "$rc" = 0 ] || fail "exit code $rc"
}
