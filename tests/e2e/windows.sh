# Sourced by the end-to-end tests, after scripts/virtual-display.sh: finding the program's windows.
fail() { echo "FAIL: $*" >&2; exit 1; }
# The id of the visible window titled NAME, once it shows; empty after five seconds without it.
window_named() {
    local w
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.05
    done
}
