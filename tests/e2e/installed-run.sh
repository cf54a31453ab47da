# Sourced by the install and package tests (with root set to the repository): a scratch folder $scratch
# removed at exit with the virtual display, fail, and check_installed_run BINARY DATA_FOLDER, which starts
# an installed program from an empty folder on the virtual display and checks that it went to its data
# folder and shows a species picture without an error box.
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
. "$root/scripts/virtual-display.sh"
trap 'stop_virtual_display; rm -rf "$scratch"' EXIT

check_installed_run() {
    local bin=$1 data=$2 empty err pid w cwd
    empty=$(mktemp -d)
    err=$(mktemp)
    (cd "$empty" && exec env -u QT_QPA_PLATFORM "$bin" 2>"$err") &
    pid=$!
    w=
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name '^Vimarel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
        sleep 0.05
    done
    [ -n "$w" ] || { kill "$pid"; echo "FAIL: $bin showed no window" >&2; return 1; }
    cwd=$(readlink "/proc/$pid/cwd")
    [ "$cwd" = "$(readlink -f "$data")" ] || { kill "$pid"; echo "FAIL: runs in $cwd, not $data" >&2; return 1; }
    # The first species of the visible list: its picture is read from Images now.
    sleep 0.5
    xdotool mousemove --window "$w" 60 40 click 1
    sleep 0.8
    if [ -n "$(xdotool search --onlyvisible --name "^Ostrel's Vimarel\$" 2>/dev/null)" ]; then
        kill "$pid"
        echo "FAIL: an error box appeared after choosing a species" >&2
        return 1
    fi
    [ ! -s "$err" ] || { kill "$pid"; echo "FAIL: the program wrote to stderr: $(cat "$err")" >&2; return 1; }
    wmctrl -i -c "$w"
    wait "$pid" || { echo "FAIL: exit code $?" >&2; return 1; }
    rm -rf "$empty" "$err"
}
