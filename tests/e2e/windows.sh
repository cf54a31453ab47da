# Sourced by the end-to-end tests, after scripts/virtual-display.sh: finding the program's windows.
fail() { echo "FAIL: $*" >&2; exit 1; }
# The id of the visible window titled NAME, once it shows; empty after twenty seconds without it. The
# tests run side by side, and a start on a loaded machine has taken longer than five.
window_named() {
    local w end=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$end" ]; do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.05
    done
}
