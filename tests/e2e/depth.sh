#!/usr/bin/env bash
# The real program on X displays of 8 and 16 bits per pixel. At 8, where Qt would draw every window black,
# it says so in one line on standard error and in a box that the server draws, and ends with code 1 once a
# key closes the box; at 16 its windows come up in colour. The screenshots are kept in OUT for a look.
set -euo pipefail
bin=$1
root=$2
out=$3
cd "$root"
mkdir -p "$out"
app=
work=$(mktemp -d)
. "$root/scripts/virtual-display.sh"
. "$root/tests/e2e/windows.sh"
trap 'kill $app 2>/dev/null || true; stop_virtual_display; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM

await() { # name -> window id, once visible
    local w
    w=$(window_named "$1")
    [ -n "$w" ] || fail "window '$1' did not appear at depth $depth; standard error: $(head -n 3 "$work/err")"
    echo "$w"
}
ended() { ! kill -0 "$app" 2>/dev/null; }
finish() { # -> rc: the program's exit code, once it ended (ended by the test after five seconds)
    for _ in $(seq 100); do ended && break; sleep 0.05; done
    ended || kill "$app"
    set +e
    wait "$app"
    rc=$?
    set -e
    app=
}

depth=8
start_virtual_display 1024x768 $depth
"$bin" 2>"$work/err" &
app=$!
box=$(await "Ostrel's Vimarel")
# Drawn once it shows black text on its white: the mean lies between black's 0 and white's 1.
for _ in $(seq 100); do
    import -window "$box" "$work/box.png"
    mean=$(convert "$work/box.png" -colorspace gray -format '%[fx:mean]' info:)
    awk "BEGIN{exit !($mean > 0.6 && $mean < 0.99)}" && break
    sleep 0.05
done
awk "BEGIN{exit !($mean > 0.6 && $mean < 0.99)}" || fail "the box shows no text (mean grey $mean)"
import -window root "$out/depth-8.png"
ended && fail "the program did not wait for the box to be closed"
# The program ends on the press: the release finds no window, which xdotool calls an error.
xdotool key --window "$box" Return 2>/dev/null || true
finish
[ "$rc" = 1 ] || fail "exit code $rc at depth 8"
[ "$(wc -l <"$work/err")" = 1 ] || fail "standard error is not one line: $(cat "$work/err")"
grep -q '^vimarel: cannot show the windows on this display: its colour depth is 8 bits' "$work/err" ||
    fail "standard error says: $(cat "$work/err")"
stop_virtual_display

depth=16
start_virtual_display 1024x768 $depth
"$bin" 2>"$work/err" &
app=$!
main=$(await Vimarel)
sleep 0.6
import -window "$main" "$work/main.png"
import -window root "$out/depth-16.png"
# A black window has one colour; the star field, buttons and lists have hundreds.
colours=$(identify -format '%k' "$work/main.png")
[ "$colours" -gt 50 ] || fail "the species window at depth 16 shows $colours colours"
grep -q QPainter "$work/err" && fail "painter warnings at depth 16: $(head -n 3 "$work/err")"
wmctrl -i -c "$main"
finish
[ "$rc" = 0 ] || fail "exit code $rc at depth 16"
echo "e2e depth passed: at 8 bits one line, the box and code 1; at 16 bits $colours colours; shots in $out"
