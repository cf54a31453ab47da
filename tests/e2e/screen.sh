#!/usr/bin/env bash
# The real program on a real X server, at device pixel ratios 1 and 2: after clicks, scrolls of the list
# and of the description and the idle turns between them, the screen shows exactly what the same state
# shows when painted anew.
. "$(dirname "$0")/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; kill $app 2>/dev/null || true; stop_virtual_display' EXIT

ratio=1
px() { echo $(($1 * ratio)); } # a point of the window's layout on the screen
at() { xdotool mousemove --window "$main" "$(px "$1")" "$(px "$2")"; }
row() { # the species list's row on screen, counted from the top
    at 60 $((32 + $1 * 16 + 8))
    xdotool click 1
    sleep 0.2
}
wheel() { # x y turns button: the wheel over a point of the species window
    at "$1" "$2"
    for _ in $(seq "$3"); do
        xdotool click "$4"
        sleep 0.1
    done
    sleep 0.2
}
away() { xdotool mousemove 1270 1010; sleep 0.3; }

check() {
    main=$(await Vimarel)
    settle
    row 2
    row 17
    wheel 60 150 6 5
    row 5
    wheel 300 270 3 5
    row 9
    wheel 60 150 2 4
    row 1
    away
    import -window "$main" "$work/after.png"
    # Another page and back: the window comes back painted anew from its controls.
    at 168 351
    xdotool click 1
    local attack
    attack=$(await "Attack List")
    xdotool mousemove --window "$attack" "$(px 68)" "$(px 351)" click 1
    main=$(await Vimarel)
    away
    import -window "$main" "$work/fresh.png"
    local differ
    differ=$(compare -metric AE "$work/after.png" "$work/fresh.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "at ratio $ratio, $differ pixels differ between the screen after use and a fresh paint"
    close_and_expect_exit_zero "$main"
}

check
ratio=2
QT_SCALE_FACTOR=2 "$bin" &
app=$!
check
echo "e2e screen passed"
