# Sourced by the end-to-end scripts, with root set to the repository: fail MESSAGE, and start_program
# SIZE BINARY, which starts the program on a virtual X display of SIZE with a window manager. The
# program, the display and the folder $work stop or go when the script exits.
fail() { echo "FAIL: $*" >&2; exit 1; }
app=
work=$(mktemp -d)
. "$root/scripts/virtual-display.sh"
start_program() {
    trap 'kill $app 2>/dev/null || true; stop_virtual_display; rm -rf "$work"' EXIT
    start_virtual_display "$1"
    unset QT_QPA_PLATFORM
    "$2" &
    app=$!
}
