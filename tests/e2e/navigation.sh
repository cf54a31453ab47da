#!/usr/bin/env bash
# The real program on a real X server with a window manager: client size, navigation in place (also
# after the user moved the window), and closing through the window manager ending with code 0.
. "$(dirname "$0")/program.sh"

geom() { # id -> "x y w h" of the client area
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

main=$(await Vimarel)
settle
read -r x y w h <<<"$(geom "$main")"
[ "$w" = 536 ] && [ "$h" = 370 ] || fail "client area is ${w}x${h}"

# "Атаки" on the species window: client 128..208 x 336..365.
xdotool mousemove --window "$main" 168 351 click 1
attack=$(await "Attack List")
settle
[ -z "$(visible Vimarel)" ] || fail "species window still visible"
read -r ax ay _ _ <<<"$(geom "$attack")"
[ "$ax $ay" = "$x $y" ] || fail "move list window at $ax,$ay, species window was at $x,$y"

# The user moves the move list window; "Вимарел" brings the species window back there.
xdotool windowmove "$attack" 150 120
settle
read -r mx my _ _ <<<"$(geom "$attack")"
xdotool mousemove --window "$attack" 68 351 click 1
main=$(await Vimarel)
settle
[ -z "$(visible "Attack List")" ] || fail "move list window still visible"
read -r bx by _ _ <<<"$(geom "$main")"
[ "$bx $by" = "$mx $my" ] || fail "species window at $bx,$by, move list window was at $mx,$my"

# Closing through the window manager ends the program with code 0.
close_and_expect_exit_zero "$main"
echo "e2e navigation passed"
