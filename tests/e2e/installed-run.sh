# Sourced by the install and package tests (with root set to the repository): a scratch folder $scratch
# removed at exit with the virtual display, fail, and check_installed_run BINARY DATA_FOLDER, which starts
# an installed program from an empty folder on the virtual display and checks that it went to its data
# folder and shows a species picture, a bitmap and then a JPEG, without an error box and loading libjpeg only
# for the JPEG; check_run_without_libjpeg BINARY DATA_FOLDER; check_stripped and check_hardened BINARY.
scratch=$(mktemp -d)
. "$root/scripts/virtual-display.sh"
. "$root/tests/e2e/windows.sh"
trap 'stop_virtual_display; rm -rf "$scratch"' EXIT

# The program's error box, when one shows: its window id.
error_box() {
    xdotool search --onlyvisible --name "^Ostrel's Vimarel\$" 2>/dev/null | head -n1
}
# Chooses the first species of the list shown in window $1 with the mouse, a bitmap in the first generation.
choose_first_species() {
    xdotool mousemove --window "$1" 60 40 click 1
    sleep 0.8
}
# Chooses 152, the first species of the second generation and a JPEG, with the keyboard in window $1.
choose_second_generation() {
    xdotool key --window "$1" alt+6
    sleep 0.3
    xdotool key --window "$1" Down
    sleep 0.8
}

check_installed_run() {
    local bin=$1 data=$2 empty err pid w cwd
    empty=$(mktemp -d)
    err=$(mktemp)
    (cd "$empty" && exec env -u QT_QPA_PLATFORM "$bin" 2>"$err") &
    pid=$!
    w=$(window_named Vimarel)
    [ -n "$w" ] || { kill "$pid"; echo "FAIL: $bin showed no window" >&2; return 1; }
    cwd=$(readlink "/proc/$pid/cwd")
    [ "$cwd" = "$(readlink -f "$data")" ] || { kill "$pid"; echo "FAIL: runs in $cwd, not $data" >&2; return 1; }
    # The first species of the visible list: its picture is read from Images now.
    sleep 0.5
    choose_first_species "$w"
    if [ -n "$(error_box)" ]; then
        kill "$pid"
        echo "FAIL: an error box appeared after choosing a species" >&2
        return 1
    fi
    # libjpeg is loaded only when the first JPEG is read: a species of the second generation.
    if grep -q 'libjpeg\.so' "/proc/$pid/maps"; then
        kill "$pid"
        echo "FAIL: libjpeg was loaded before any JPEG was read" >&2
        return 1
    fi
    choose_second_generation "$w"
    if ! grep -q 'libjpeg\.so' "/proc/$pid/maps" || [ -n "$(error_box)" ]; then
        kill "$pid"
        echo "FAIL: a JPEG species did not load libjpeg and show its picture without an error box" >&2
        return 1
    fi
    [ ! -s "$err" ] || { kill "$pid"; echo "FAIL: the program wrote to stderr: $(cat "$err")" >&2; return 1; }
    wmctrl -i -c "$w"
    wait "$pid" || { echo "FAIL: exit code $?" >&2; return 1; }
    rm -rf "$empty" "$err"
}

# Without a usable libjpeg (a broken one found first), a JPEG species brings an error box; once it is
# closed, the program goes on, shows a bitmap species without another box, and ends normally.
check_run_without_libjpeg() {
    local bin=$1 data=$2 broken pid w
    broken=$(mktemp -d)
    : >"$broken/libjpeg.so.62"
    (cd "$data" && exec env -u QT_QPA_PLATFORM LD_LIBRARY_PATH="$broken" "$bin" 2>/dev/null) &
    pid=$!
    w=$(window_named Vimarel)
    [ -n "$w" ] || { kill "$pid"; echo "FAIL: $bin showed no window" >&2; return 1; }
    sleep 0.5
    choose_second_generation "$w"
    [ -n "$(error_box)" ] || { kill "$pid"; echo "FAIL: no error box for a JPEG without libjpeg" >&2; return 1; }
    xdotool key Return # the box has the focus
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended after the error" >&2; return 1; }
    # Back to the first generation, whose pictures are bitmaps.
    xdotool key --window "$w" alt+5
    sleep 0.3
    choose_first_species "$w"
    if [ -n "$(error_box)" ]; then
        kill "$pid"
        echo "FAIL: an error box appeared for a bitmap species after the JPEG error" >&2
        return 1
    fi
    wmctrl -i -c "$w"
    wait "$pid" || { echo "FAIL: exit code $? after the JPEG error" >&2; return 1; }
    rm -rf "$broken"
}

# A stripped program keeps no debug information, nor the compilers' notes in .comment.
check_stripped() {
    ! readelf -SW "$1" | grep -Eq ' \.(comment|debug_[a-z]+) ' || fail "$1 keeps a .comment or debug section"
}

# Built as Debian builds its own: position independent, bound at start and relocated read-only, with
# the stack protector and fortified calls.
check_hardened() {
    local elf what pattern
    elf=$(readelf -W --dynamic --program-headers --dyn-syms "$1")
    while IFS='|' read -r what pattern; do
        grep -Eq "$pattern" <<<"$elf" || fail "$1 is not hardened: no $what"
    done <<'EOF'
position independence|Flags:.* PIE
immediate binding|\(FLAGS\) +BIND_NOW
read-only relocations|GNU_RELRO
stack protector|__stack_chk_fail@
fortified calls|__[a-z]+_chk@
EOF
}
